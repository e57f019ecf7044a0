#include "StartUp.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

QtMessageHandler testLogHandler = nullptr;

// The offscreen platform warns each time a window's size limits reach it, which every window
// test does; the warning tells nothing about Paytrove and would bury the ones that do. Every
// other message goes on to Qt Test's log.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testLogHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetUpApplication();
    int failures = 0;
    for (const UiTestFactory& factory : UiTestClasses()) {
        std::unique_ptr<QObject> testObject(factory());
        // QTest::qExec in its three steps: the first installs Qt Test's message handler, which
        // the filter then passes messages on to while the tests run.
        QTest::qInit(testObject.get(), argc, argv);
        testLogHandler = qInstallMessageHandler(dropSizeHintWarnings);
        failures += QTest::qRun();
        qInstallMessageHandler(testLogHandler);
        QTest::qCleanup();
    }
    return failures == 0 ? 0 : 1;
}

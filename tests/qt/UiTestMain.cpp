#include "UiTestMain.h"

#include "GettextCatalogue.h"
#include "ProgramCatalogue.h"

#include <QTest>

namespace {

QtMessageHandler testLogHandler = nullptr;

// The offscreen platform warns each time a window's size limits reach it, which every window
// test does; the warning would bury the ones that matter. Every other message goes on to Qt
// Test's log.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testLogHandler(type, context, message);
}

} // namespace

void ChooseEnvironmentCatalogue() {
    static const GettextCatalogue catalogue(ProgramLocaleFolder());
    ChooseCatalogue(catalogue);
}

int RunUiTest(QObject& test, int argc, char* argv[]) {
    // QTest::qExec in its three steps: the first installs Qt Test's message handler, which
    // the filter then passes messages on to while the tests run.
    QTest::qInit(&test, argc, argv);
    testLogHandler = qInstallMessageHandler(dropSizeHintWarnings);
    const int failures = QTest::qRun();
    qInstallMessageHandler(testLogHandler);
    QTest::qCleanup();
    return failures;
}

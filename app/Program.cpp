#include "Program.h"

#include "CommandLine.h"
#include "LocaleStartUp.h"
#include "QtStartUp.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler toolkitMessages = nullptr;

// Qt aborts the program when it finds no window system to start on: the program ends then
// with its own message and status instead, as a refusal does. Every other message goes on
// to Qt's own handler.
void EndWithoutWindowSystem(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type != QtFatalMsg) {
        toolkitMessages(type, context, message);
        return;
    }
    // Ended at once: the half-made application has nothing to tidy up.
    const int status = WriteAnswer(NoWindowSystemRefusal());
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace

int RunProgram(int argc, char* argv[], const std::function<void()>& onceWindowsCreated) {
    const GettextCatalogue& catalogue = StartInTheEnvironment();
    if (const std::optional<int> status = AnswerTextMode(argc, argv)) {
        return *status;
    }
    toolkitMessages = qInstallMessageHandler(EndWithoutWindowSystem);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkitMessages);
    SetUpApplication();
    LoadToolkitTranslation(catalogue.Language());
    CreateForms();
    if (onceWindowsCreated) {
        onceWindowsCreated();
    }
    RunForms();
    return 0;
}

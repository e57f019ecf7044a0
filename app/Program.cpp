#include "Program.h"

#include "CommandLine.h"
#include "GettextCatalogue.h"
#include "LocaleCharacterSet.h"
#include "LocaleCurrencySettings.h"
#include "ProgramCatalogue.h"
#include "QtStartUp.h"
#include "RegionalSettings.h"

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
    // The environment's locale decides how every amount is written, from the first one on,
    // and the language of every word around them.
    ReadCurrencySettings();
    static const GettextCatalogue catalogue(ProgramLocaleFolder());
    ChooseCatalogue(catalogue);
    // Help, the version and printed amounts are answered without a display or a window.
    if (const std::optional<TextAnswer> answer =
            AnswerInText(ArgumentsFromLocaleCharacterSet(argc, argv))) {
        return WriteAnswer(*answer);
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

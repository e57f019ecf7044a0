#include "Program.h"

#include "CommandLine.h"
#include "GettextCatalogue.h"
#include "LocaleCharacterSet.h"
#include "LocaleCurrencySettings.h"
#include "ProgramCatalogue.h"
#include "QtStartUp.h"
#include "RegionalSettings.h"

#include <QApplication>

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
    QApplication application(argc, argv);
    SetUpApplication();
    LoadToolkitTranslation(catalogue.Language());
    CreateForms();
    if (onceWindowsCreated) {
        onceWindowsCreated();
    }
    RunForms();
    return 0;
}

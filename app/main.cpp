#include "CommandLine.h"
#include "LocaleCurrencySettings.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The environment's locale decides how every amount is written, from the first one on.
    ReadCurrencySettings();
    // Help, the version and printed amounts are answered without a display or a window.
    if (const std::optional<TextAnswer> answer = AnswerInText(argc, argv)) {
        return WriteAnswer(*answer);
    }
    QApplication application(argc, argv);
    SetUpApplication();
    CreateForms();
    RunEventLoop();
    return 0;
}

// Paytrove's start-up, step for step as the program runs it, ending right after the
// calculator window's first paint.
#include "CalculatorWindow.h"
#include "CommandLine.h"
#include "LocaleCurrencySettings.h"
#include "QuitAfterFirstPaint.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ReadCurrencySettings();
    if (const std::optional<TextAnswer> answer = AnswerInText(argc, argv)) {
        return WriteAnswer(*answer);
    }
    QApplication application(argc, argv);
    SetUpApplication();
    CreateForms();
    QuitAfterFirstPaint(MainForm);
    RunEventLoop();
    return 0;
}

// Paytrove's start-up, step for step as the program runs it, ending right after the
// calculator window's first paint.
#include "CalculatorWindow.h"
#include "LocaleCurrencySettings.h"
#include "QuitAfterFirstPaint.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ReadCurrencySettings();
    QApplication application(argc, argv);
    SetUpApplication();
    CreateForms();
    QuitAfterFirstPaint(MainForm);
    RunEventLoop();
    return 0;
}

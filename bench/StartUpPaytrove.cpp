// Paytrove's start-up, step for step as the program runs it, ending right after the
// calculator window's first paint.
#include "Application.h"
#include "QuitAfterFirstPaint.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ReadCurrencySettingsAtStartUp();
    QApplication application(argc, argv);
    SetUpApplication();
    CreateForms();
    QuitAfterFirstPaint(MainForm);
    RunEventLoop();
    return 0;
}

// Paytrove's start-up on Windows, step for step as the program runs it, ending right after
// the calculator window's first paint.
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "QuitAfterFirstPaint.h"
#include "RegionalSettings.h"
#include "WindowsStartUp.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    ReadCurrencySettings();
    SetUpWindowsApplication();
    CreateWindowsForms();
    QuitAfterFirstPaint(MainForm->Handle());
    return RunWindowsForms(showCommand);
}

#include "CurrencySettings.h"
#include "WindowsStartUp.h"

#include <windows.h>

// The window program. It takes no arguments; the console twin answers the command line.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    // The user's regional format decides how every amount is written, from the first one on.
    ReadCurrencySettings();
    SetUpWindowsApplication();
    CreateWindowsForms();
    return RunWindowsForms(showCommand);
}

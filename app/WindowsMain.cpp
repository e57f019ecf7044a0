#include "CurrencySettings.h"
#include "ProgramCatalogue.h"
#include "RegionalSettings.h"
#include "WindowsCatalogue.h"
#include "WindowsStartUp.h"

#include <windows.h>

// The window program. It takes no arguments; the console twin answers the command line.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    // The user's regional format decides how every amount is written, from the first one on.
    ReadCurrencySettings();
    // And the user's display language the language of every word around them.
    ChooseCatalogue(WindowsCatalogue());
    SetUpWindowsApplication();
    CreateWindowsForms();
    return RunWindowsForms(showCommand);
}

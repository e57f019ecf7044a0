#pragma once

#include <string>

// The pieces of start-up, which main runs in this order after reading the currency settings
// and creating the application object: the application's title, icon, style and font, then
// the calculator window (the main window) and the hidden about window, then the event loop.
void SetUpApplication();
// Makes Qt's own texts (the edit boxes' context menu, the message boxes' buttons) speak the
// language of the program's catalogue ("de", "pt_BR"; empty for the program's own English),
// where the system has Qt's translation for it.
void LoadToolkitTranslation(const std::string& language);
void CreateForms();
// Shows the calculator window and runs Qt's event loop until the application quits, then
// deletes both windows.
void RunForms();

#pragma once

// The pieces of start-up, which main runs in this order after reading the currency settings
// and creating the application object: the application's title, icon, style and font, then
// the calculator window (the main window) and the hidden about window, then the event loop.
void SetUpApplication();
void CreateForms();
// Shows the calculator window and runs Qt's event loop until the application quits, then
// deletes both windows.
void RunForms();

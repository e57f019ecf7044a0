#pragma once

// Start-up of the program on Qt, which main runs in this order after reading the currency
// settings and creating the application object; the window tests and the Tab benchmark set
// up the same way.

// The application's title, icon, style and font.
void SetUpApplication();

// Makes the calculator window (the main window) and the hidden about window.
void CreateForms();

// Shows the calculator window and runs the application's event loop until it quits, then
// deletes both windows.
void RunForms();

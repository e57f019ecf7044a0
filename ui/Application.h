#pragma once

// Start-up, in order: the currency settings before anything else, then the application
// object's title, icon, style and hints, then the calculator window (the main window)
// and the hidden about window, then the event loop.
void ReadCurrencySettingsAtStartUp();
void SetUpApplication();
void CreateForms();
void RunEventLoop();

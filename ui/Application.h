#pragma once

// Start-up, in order: the currency settings before anything else, then the application
// object's title, icon, style and hints, then the calculator window (the main window)
// and the hidden about window, then the event loop.
void ReadCurrencySettingsAtStartUp();
void SetUpApplication();
void CreateForms();
void RunEventLoop();

// The program's one-line rights notice: the calculator window's own hint, and the line under
// the name in the about window.
inline constexpr char rightsNotice[] = "Copyright \u00a9 2026 the Paytrove developers";

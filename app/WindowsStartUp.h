#pragma once

// Start-up of the window program on Windows, in the order the program needs it; the window
// tests make and remove the windows the same way.

// COM on the GUI thread (for the accessibility annotations) and the common controls.
void SetUpWindowsApplication();

// Makes the calculator window and then the about window, both hidden.
void CreateWindowsForms();

// Removes both windows, where they still exist.
void DestroyWindowsForms();

// Shows the calculator window as the program was asked to start, then takes and dispatches
// messages until the calculator window is closed; returns the exit code, 0.
int RunWindowsForms(int showCommand);

#pragma once

#include <windows.h>

#include <string_view>

// What screen readers read about Windows' standard controls beyond their own texts, set
// through Active Accessibility's annotations, which UI Automation reads too. Where the system
// offers no annotations the controls keep what they say of themselves.

// The control's description: its hint, read after its name and role.
void SetAccessibleDescription(HWND control, std::wstring_view description);

// Makes the window a dialog to screen readers, which then read its texts when it opens.
void SetDialogRole(HWND window);

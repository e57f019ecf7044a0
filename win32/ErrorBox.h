#pragma once

#include <string_view>

// Windows' standard message box for an error: the program's name as its caption, the error icon,
// the message as ErrorText words it, one OK button. Every window of the program is disabled while
// it is open; afterwards the window that was active before is active again.
void ShowErrorBox(std::wstring_view message);

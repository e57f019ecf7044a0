#pragma once

#include <string_view>

// The program's title: the caption of its error boxes.
inline constexpr wchar_t applicationTitle[] = L"Paytrove";

// Windows' standard message box for an error: the program's title, the error icon, the
// message and a full stop, one OK button. Every window of the program is disabled while it
// is open; afterwards the window that was active before is active again.
void ShowErrorBox(std::wstring_view message);

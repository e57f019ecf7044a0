#pragma once

#include <windows.h>

// The Wine desktop the window tests, the monkey and the programs they start run on. Unlike
// the bare X display, it handles activation and window frames as Windows does, and hides a
// window at once: straight on an X display without a window manager, Wine waits two
// seconds for every window it hides.
inline constexpr wchar_t testDesktop[] = L"PaytroveTests";

// Makes the desktop, 1280 x 1024, and moves the calling thread onto it; call it before the
// thread makes its first window.
inline void UseTestDesktop() {
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", testDesktop, REG_SZ,
                    L"1280x1024", sizeof L"1280x1024");
    SetThreadDesktop(CreateDesktopW(testDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr));
}

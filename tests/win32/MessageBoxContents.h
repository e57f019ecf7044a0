#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// What a standard message box shows: read the same way by the window tests and the monkey.
struct MessageBoxContents {
    std::wstring caption;
    std::wstring text;
    bool errorIcon = false;
    // The buttons it shows: the box's template holds more, and hides those it does not use.
    int buttons = 0;
};

// Reads a message box once its dialog has been set up (after WM_INITDIALOG): before that its
// text is empty and every button of its template is still there.
inline MessageBoxContents ReadMessageBox(HWND box) {
    // The standard message box's own identifiers for its text and its icon.
    constexpr int messageText = 0xFFFF;
    constexpr int messageIcon = 0x0440;
    const auto textOf = [](HWND window) {
        std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
        return text;
    };
    MessageBoxContents contents;
    contents.caption = textOf(box);
    contents.text = textOf(GetDlgItem(box, messageText));
    contents.errorIcon = SendDlgItemMessageW(box, messageIcon, STM_GETICON, 0, 0) ==
                         LRESULT(LoadIconW(nullptr, IDI_HAND));
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[16] = L"";
        GetClassNameW(child, kind, int(std::size(kind)));
        // Its own style, not IsWindowVisible: the box itself is shown only after it is set up.
        if (std::wstring_view(kind) == L"Button" &&
            (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) {
            ++contents.buttons;
        }
    }
    return contents;
}

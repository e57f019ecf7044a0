/*
 * Copies a window's text into a string, trimmed because the length reported beforehand may be too
 * large.
 */
#include "WindowText.h"

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(std::size_t(copied));
    return text;
}

/*
 * Looks up the per-monitor functions in user32 at run time, once each, and falls back to the older
 * system-wide calls where they are missing.
 */
#include "Dpi.h"

#include "SystemFunction.h"

int WindowDpi(HWND window) {
    using GetDpi = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = SystemFunction<GetDpi>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        // Zero means the handle was not a valid window; the screen's own value serves then.
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return int(dpi);
        }
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

RECT OuterRect(int left, int top, int clientWidth, int clientHeight, DWORD style,
               DWORD extendedStyle, int dpi) {
    using Adjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi =
        SystemFunction<Adjust>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT rect{0, 0, clientWidth, clientHeight};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&rect, style, FALSE, extendedStyle, UINT(dpi));
    } else {
        AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
    }
    // The client area began at 0,0, so the frame reaches into negative coordinates: with -8 and
    // -31, this shifts by left + 8 and top + 31.
    OffsetRect(&rect, left - rect.left, top - rect.top);
    return rect;
}

/*
 * Gives windows dialog-style keys: Enter is handled here, and everything else goes to
 * IsDialogMessageW. A true result means the message has been dealt with and must not be dispatched
 * again.
 */
#include "DialogKeys.h"

#include <initializer_list>

namespace {

bool IsPushButton(HWND control) {
    return control != nullptr && (SendMessageW(control, WM_GETDLGCODE, 0, 0) &
                                  (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

bool AnyHeld(std::initializer_list<int> keys) {
    for (int key : keys) {
        if (GetKeyState(key) & 0x8000) {
            return true;
        }
    }
    return false;
}

} // namespace

bool HandleDialogKey(MSG& msg) {
    const HWND window = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (window == nullptr) {
        return false;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        if (!AnyHeld({VK_SHIFT, VK_CONTROL, VK_MENU})) {
            const HWND focus = GetFocus();
            // A focused push button takes Enter itself; from any other control it goes to the
            // window's IDOK button, if there is one.
            const HWND button = IsPushButton(focus) ? focus : GetDlgItem(window, IDOK);
            if (button != nullptr && IsWindowEnabled(button)) {
                SendMessageW(button, BM_CLICK, 0, 0);
            }
        }
        // Enter is used up even when a modifier was held or no enabled button was found.
        return true;
    }
    // The character that follows the Enter key press is swallowed too, as a single-line edit
    // control would beep at it.
    if (msg.message == WM_CHAR && msg.wParam == '\r') {
        return true;
    }
    return IsDialogMessageW(window, &msg) != FALSE;
}

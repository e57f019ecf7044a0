#include "QuitAfterFirstPaint.h"

namespace {

HWND watchedWindow = nullptr;
HHOOK hook = nullptr;

BOOL CALLBACK NeedsPaint(HWND control, LPARAM found) {
    if (IsWindowVisible(control) && GetUpdateRect(control, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

bool WholeWindowPainted() {
    bool pending = GetUpdateRect(watchedWindow, nullptr, FALSE) != 0;
    if (!pending) {
        EnumChildWindows(watchedWindow, NeedsPaint, reinterpret_cast<LPARAM>(&pending));
    }
    return IsWindowVisible(watchedWindow) && !pending;
}

void Finish() {
    static constexpr char line[] = "painted\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, sizeof line - 1, &written, nullptr);
    UnhookWindowsHookEx(hook);
    PostQuitMessage(0);
}

// Sees every message the event loop takes, before it is dispatched. Showing a window
// paints it and its controls at once (UpdateWindow); whatever is still to paint comes as
// paint messages, which Windows hands out only when no posted message waits. The message
// posted at the start and after each paint comes back once the window is shown and
// after that paint has been dispatched, so the check runs between any two paints and once
// after the last.
LRESULT CALLBACK WatchMessages(int code, WPARAM removal, LPARAM message) {
    if (code == HC_ACTION && removal == PM_REMOVE) {
        const MSG& taken = *reinterpret_cast<const MSG*>(message);
        if (taken.message == WM_PAINT) {
            PostMessageW(nullptr, WM_NULL, 0, 0);
        } else if (taken.message == WM_NULL && taken.hwnd == nullptr && WholeWindowPainted()) {
            Finish();
        }
    }
    return CallNextHookEx(hook, code, removal, message);
}

} // namespace

void QuitAfterFirstPaint(HWND window) {
    watchedWindow = window;
    hook = SetWindowsHookExW(WH_GETMESSAGE, WatchMessages, nullptr, GetCurrentThreadId());
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

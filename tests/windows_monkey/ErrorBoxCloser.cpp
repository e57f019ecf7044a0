/*
 * While an ErrorBoxCloser lives, a hook on its creating thread records each dialog as it finishes
 * initialising and queues an OK press, and Take hands over the record and empties it.
 */
#include "ErrorBoxCloser.h"

#include <string_view>
#include <utility>

namespace {

// Outside the class because the hook procedure is a plain callback with no object passed to it.
std::vector<MessageBoxContents> seen;

bool IsMessageBox(HWND window) {
    wchar_t kind[16] = L"";
    GetClassNameW(window, kind, int(std::size(kind)));
    return std::wstring_view(kind) == L"#32770";
}

// A message box fills in its text, its icon and its buttons while it handles WM_INITDIALOG.
LRESULT CALLBACK WatchDialogs(int code, WPARAM sentByThread, LPARAM message) {
    const CWPRETSTRUCT& call = *reinterpret_cast<const CWPRETSTRUCT*>(message);
    if (code == HC_ACTION && call.message == WM_INITDIALOG && IsMessageBox(call.hwnd)) {
        seen.push_back(ReadMessageBox(call.hwnd));
        // Posted, not sent, so the press waits for the box's own loop.
        PostMessageW(call.hwnd, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, sentByThread, message);
}

} // namespace

ErrorBoxCloser::ErrorBoxCloser()
    : hook(SetWindowsHookExW(WH_CALLWNDPROCRET, WatchDialogs, nullptr, GetCurrentThreadId())) {}

ErrorBoxCloser::~ErrorBoxCloser() {
    UnhookWindowsHookEx(hook);
}

std::vector<MessageBoxContents> ErrorBoxCloser::Take() {
    return std::exchange(seen, {});
}

#include "ErrorBoxCloser.h"

#include <utility>

namespace {

std::vector<SeenBox> seen;

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, int(std::size(text)));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, int(std::size(name)));
    return name;
}

BOOL CALLBACK ReadControl(HWND control, LPARAM box) {
    SeenBox& read = *reinterpret_cast<SeenBox*>(box);
    const std::wstring kind = ClassOf(control);
    if (kind == L"Button") {
        ++read.buttons;
    } else if (kind == L"Static") {
        if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            // Windows' error icon is the one of IDI_HAND.
            read.errorIcon =
                SendMessageW(control, STM_GETICON, 0, 0) == LRESULT(LoadIconW(nullptr, IDI_HAND));
        } else if (const std::wstring text = TextOf(control); !text.empty()) {
            read.text = text;
        }
    }
    return TRUE;
}

// A dialog box becomes active once its controls are made and filled in.
LRESULT CALLBACK WatchActivation(int code, WPARAM window, LPARAM details) {
    const auto box = reinterpret_cast<HWND>(window);
    if (code == HCBT_ACTIVATE && ClassOf(box) == L"#32770") {
        SeenBox read;
        read.title = TextOf(box);
        EnumChildWindows(box, ReadControl, reinterpret_cast<LPARAM>(&read));
        seen.push_back(read);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, window, details);
}

} // namespace

ErrorBoxCloser::ErrorBoxCloser()
    : hook(SetWindowsHookExW(WH_CBT, WatchActivation, nullptr, GetCurrentThreadId())) {}

ErrorBoxCloser::~ErrorBoxCloser() {
    UnhookWindowsHookEx(hook);
}

std::vector<SeenBox> ErrorBoxCloser::Take() {
    return std::exchange(seen, {});
}

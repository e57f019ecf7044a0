#include "ErrorBoxCloser.h"

#include <chrono>

namespace {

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
    SeenBox& seen = *reinterpret_cast<SeenBox*>(box);
    const std::wstring kind = ClassOf(control);
    if (kind == L"Button") {
        ++seen.buttons;
    } else if (kind == L"Static") {
        if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            // Windows' error icon is the one of IDI_HAND.
            seen.errorIcon = SendMessageW(control, STM_GETICON, 0, 0) ==
                             LRESULT(LoadIconW(nullptr, IDI_HAND));
        } else if (const std::wstring text = TextOf(control); !text.empty()) {
            seen.text = text;
        }
    }
    return TRUE;
}

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
        ClassOf(window) == L"#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

ErrorBoxCloser::ErrorBoxCloser() : watcher([this] { Watch(); }) {}

ErrorBoxCloser::~ErrorBoxCloser() {
    stop = true;
    watcher.join();
}

std::vector<SeenBox> ErrorBoxCloser::Take() {
    const std::lock_guard guard(lock);
    return std::exchange(seen, {});
}

void ErrorBoxCloser::Watch() {
    while (!stop) {
        HWND box = nullptr;
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(&box));
        if (box != nullptr) {
            SeenBox read;
            read.title = TextOf(box);
            EnumChildWindows(box, ReadControl, reinterpret_cast<LPARAM>(&read));
            {
                const std::lock_guard guard(lock);
                seen.push_back(read);
            }
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            // Until the box has gone, so that it is read once.
            while (IsWindow(box) && IsWindowVisible(box) && !stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

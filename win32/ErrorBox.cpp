#include "ErrorBox.h"

#include "Calculator.h"
#include "CoreText.h"
#include "ProgramIdentity.h"

#include <deque>
#include <string>
#include <utility>

namespace {

// The errors whose box has not opened yet, oldest first, and whether a box is open now.
std::deque<std::wstring> waitingErrors;
bool boxOpen = false;

constexpr UINT showWaitingErrors = WM_APP + 1;

void ShowBoxNow(const std::wstring& message) {
    const HWND previouslyActive = GetActiveWindow();
    // Task-modal with no owner: Windows disables every top-level window of the thread, not
    // only one.
    MessageBoxW(nullptr, message.c_str(), FromCoreText(programName).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    if (previouslyActive != nullptr && IsWindowVisible(previouslyActive)) {
        SetActiveWindow(previouslyActive);
    }
}

// One box after another. An error met while a box is open, say by an assistive tool that
// moves the focus, waits for the open box, whose caller shows it next.
LRESULT CALLBACK QueueProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != showWaitingErrors) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (!boxOpen) {
        boxOpen = true;
        while (!waitingErrors.empty()) {
            const std::wstring error = std::move(waitingErrors.front());
            waitingErrors.pop_front();
            ShowBoxNow(error);
        }
        boxOpen = false;
    }
    return 0;
}

// A message-only window, made once, that the boxes are posted to, so that they open from the
// message loop like every other event.
HWND QueueWindow() {
    static const HWND window = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = QueueProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"PaytroveErrorBoxes";
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                               nullptr, windowClass.hInstance, nullptr);
    }();
    return window;
}

} // namespace

void ShowErrorBox(std::wstring_view message) {
    waitingErrors.emplace_back(message);
    PostMessageW(QueueWindow(), showWaitingErrors, 0, 0);
}

void ShowErrorBox(const std::exception& error) {
    ShowErrorBox(FromCoreText(ErrorText(error)));
}

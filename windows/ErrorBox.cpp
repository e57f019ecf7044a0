#include "ErrorBox.h"

#include <windows.h>

#include <string>

void ShowErrorBox(std::wstring_view message) {
    const HWND previouslyActive = GetActiveWindow();
    const std::wstring text = std::wstring(message) + L".";
    // Task-modal with no owner: Windows disables every top-level window of the thread, not
    // only one.
    MessageBoxW(nullptr, text.c_str(), applicationTitle, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    if (previouslyActive != nullptr && IsWindowVisible(previouslyActive)) {
        SetActiveWindow(previouslyActive);
    }
}

#include "ErrorBox.h"

#include "CoreText.h"
#include "ProgramIdentity.h"

#include <windows.h>

#include <string>

void ShowErrorBox(std::wstring_view message) {
    const HWND previouslyActive = GetActiveWindow();
    const std::wstring text(message);
    // Task-modal with no owner: Windows disables every top-level window of the thread, not
    // only one.
    MessageBoxW(nullptr, text.c_str(), FromCoreText(programName).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    if (previouslyActive != nullptr && IsWindowVisible(previouslyActive)) {
        SetActiveWindow(previouslyActive);
    }
}

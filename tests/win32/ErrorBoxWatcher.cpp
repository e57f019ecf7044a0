/*
 * Answers message boxes from a second thread, because the GUI thread is held inside a box until it
 * closes. The thread looks for a box, waits for it to take the focus, records it under the mutex
 * and presses Enter, until the destructor sets the flag and joins it.
 */
#include "ErrorBoxWatcher.h"

#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "WindowTestSupport.h"
#include "WindowText.h"

#include <chrono>
#include <utility>

namespace {

HWND OpenMessageBox(DWORD thread) {
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND candidate, LPARAM result) {
            // "#32770" is the system's dialog class, which message boxes use.
            if (ClassName(candidate) == L"#32770" && IsWindowVisible(candidate)) {
                *reinterpret_cast<HWND*>(result) = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Whether the box is the thread's active window with the focus on one of its buttons.
bool HasFocus(DWORD thread, HWND box) {
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    return GetGUIThreadInfo(thread, &state) && state.hwndActive == box &&
           IsChild(box, state.hwndFocus);
}

} // namespace

// Must run on the GUI thread, whose id it takes. The thread member is declared last, so the other
// members are ready when Watch starts.
ErrorBoxWatcher::ErrorBoxWatcher()
    : guiThread(GetCurrentThreadId()), watcher([this] { Watch(); }) {}

ErrorBoxWatcher::~ErrorBoxWatcher() {
    stopping = true;
    watcher.join();
}

std::vector<SeenBox> ErrorBoxWatcher::Seen() {
    std::lock_guard lock(mutex);
    return seen;
}

std::vector<SeenBox> ErrorBoxWatcher::TakeSeen() {
    std::lock_guard lock(mutex);
    return std::exchange(seen, {});
}

void ErrorBoxWatcher::Watch() {
    // Has to come first: a thread finds windows and sends input only on its own desktop.
    SetThreadDesktop(OpenDesktopW(testDesktop, 0, FALSE, GENERIC_ALL));
    while (!stopping) {
        const HWND box = OpenMessageBox(guiThread);
        if (box == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        // Let the box take the focus before it is read and answered: a key pressed before
        // would go to the window behind it.
        for (int wait = 0; wait < 100 && !HasFocus(guiThread, box); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        SeenBox found{ReadMessageBox(box)};
        // Read before Enter is sent, while the box still holds the windows disabled.
        found.calculatorDisabled = !IsWindowEnabled(MainForm->Handle());
        found.aboutBoxDisabled = !IsWindowEnabled(AboutBox->Handle());
        {
            std::lock_guard lock(mutex);
            seen.push_back(found);
        }
        SetForegroundWindow(box);
        INPUT keys[2] = {};
        for (INPUT& key : keys) {
            key.type = INPUT_KEYBOARD;
            key.ki.wVk = VK_RETURN;
        }
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
        // Waits up to 400 x 5 ms = 2 s for the box to go, or the next round would record it twice.
        for (int wait = 0; wait < 400 && IsWindow(box) && IsWindowVisible(box); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

/*
 * Starts the built program as a separate process on the tests' desktop, finds its window by
 * process id and class, and closes it from the keyboard. The path comes from an environment
 * variable, and each wait has a limit, so a stuck program fails the test.
 */
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Search {
    DWORD process;
    HWND window;
};

// Gives null until the process shows its calculator, so the caller can poll with it.
HWND CalculatorWindowOf(DWORD process) {
    Search search{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM state) {
            auto& wanted = *reinterpret_cast<Search*>(state);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == wanted.process && ClassName(window) == L"TMainForm" &&
                IsWindowVisible(window)) {
                wanted.window = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.window;
}

// The real program, started as a person starts it: closing its calculator window with
// Alt+F4 ends it with exit code 0.
TEST(Program, ClosingTheCalculatorEndsItWithExitCodeZero) {
    const wchar_t* program = _wgetenv(L"PAYTROVE_WINDOWS_PROGRAM");
    ASSERT_NE(program, nullptr) << "PAYTROVE_WINDOWS_PROGRAM names paytrove.exe";
    std::wstring commandLine = std::wstring(L"\"") + program + L"\"";
    STARTUPINFOW startUp{};
    startUp.cb = sizeof startUp;
    std::wstring desktop = std::wstring(L"WinSta0\\") + testDesktop;
    startUp.lpDesktop = desktop.data();
    PROCESS_INFORMATION started{};
    // CreateProcessW may write to the command line, hence the mutable string.
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startUp, &started));
    WaitForInputIdle(started.hProcess, 10000);
    HWND window = nullptr;
    // Up to 200 tries 25 ms apart, about five seconds.
    for (int wait = 0; wait < 200 && window == nullptr; ++wait) {
        window = CalculatorWindowOf(started.dwProcessId);
        Sleep(25);
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowTextLengthW(window), 8); // "Paytrove"
    SetForegroundWindow(window);
    Sleep(200);
    PressKey(VK_F4, {VK_MENU});
    const DWORD ended = WaitForSingleObject(started.hProcess, 10000);
    // Starts as a failure, so an exit code that could not be read does not pass as 0.
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    // Stopping the process and closing the handles come before the assertion, which would leave
    // the test at once.
    if (ended != WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    ASSERT_EQ(ended, WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, 0u);
}

} // namespace

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The real program, started as a person starts it: closing its calculator window with
// Alt+F4 ends it with exit code 0.
TEST(Program, ClosingTheCalculatorEndsItWithExitCodeZero) {
    const PROCESS_INFORMATION started = StartProgram();
    ASSERT_NE(started.hProcess, nullptr);
    const HWND window = CalculatorWindowOf(started.dwProcessId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowTextLengthW(window), 8); // "Paytrove"
    SetForegroundWindow(window);
    Sleep(200);
    PressKey(VK_F4, {VK_MENU});
    const DWORD ended = WaitForSingleObject(started.hProcess, 10000);
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    if (ended != WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    ASSERT_EQ(ended, WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, 0u);
}

} // namespace

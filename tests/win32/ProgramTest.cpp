#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The languages of the catalogues (PAYTROVE_CATALOGUE_LANGUAGES, separated by blanks).
std::vector<std::wstring> CatalogueLanguages() {
    std::vector<std::wstring> languages;
    if (const wchar_t* list = _wgetenv(L"PAYTROVE_CATALOGUE_LANGUAGES"); list != nullptr) {
        std::wistringstream words(list);
        for (std::wstring language; words >> language;) {
            languages.push_back(language);
        }
    }
    return languages;
}

// The first push button among the window's controls.
HWND ButtonOf(HWND window) {
    HWND found = nullptr;
    EnumChildWindows(
        window,
        [](HWND control, LPARAM result) {
            if (ClassName(control) == L"Button") {
                *reinterpret_cast<HWND*>(result) = control;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Whether the window is hidden within five seconds.
bool HiddenSoon(HWND window) {
    for (int wait = 0; wait < 200 && IsWindowVisible(window); ++wait) {
        Sleep(25);
    }
    return !IsWindowVisible(window);
}

// How a started program ended: whether it did within ten seconds, and its exit code. One that
// did not is ended, and its handles are closed either way.
struct Ending {
    bool ended;
    DWORD exitCode;
};

Ending EndingOf(const PROCESS_INFORMATION& started) {
    const DWORD ended = WaitForSingleObject(started.hProcess, 10000);
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    if (ended != WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return {ended == WAIT_OBJECT_0, exitCode};
}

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
    const Ending ending = EndingOf(started);
    ASSERT_TRUE(ending.ended);
    EXPECT_EQ(ending.exitCode, 0u);
}

// In every language of the catalogues, the program starts, opens its about window at a click
// on the About button and hides it with Enter, and ends with exit code 0 when its calculator
// window is closed. Each language's texts go through the text shaping of its own script.
TEST(Program, ShowsItsAboutWindowAndEndsWithExitCodeZeroInEveryLanguage) {
    const std::vector<std::wstring> languages = CatalogueLanguages();
    ASSERT_FALSE(languages.empty()) << "PAYTROVE_CATALOGUE_LANGUAGES names the languages";
    // One after the other: the calculator windows of programs started side by side would stand
    // over each other.
    for (const std::wstring& language : languages) {
        SCOPED_TRACE(testing::Message()
                     << "LANGUAGE=" << std::string(language.begin(), language.end()));
        const PROCESS_INFORMATION started = StartProgram(language.c_str());
        ASSERT_NE(started.hProcess, nullptr);
        const HWND window = CalculatorWindowOf(started.dwProcessId);
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            SetForegroundWindow(window);
            Sleep(100);
            Click(ButtonOf(window));
            const HWND about = ShownWindowOf(started.dwProcessId, L"TAboutBox");
            EXPECT_NE(about, nullptr);
            if (about != nullptr) {
                SetForegroundWindow(about);
                Sleep(100);
                PressKey(VK_RETURN);
                EXPECT_TRUE(HiddenSoon(about));
            }
            SetForegroundWindow(window);
            Sleep(100);
            PressKey(VK_F4, {VK_MENU});
        }
        const Ending ending = EndingOf(started);
        EXPECT_TRUE(ending.ended);
        EXPECT_EQ(ending.exitCode, 0u);
    }
}

} // namespace

#include "WindowTestSupport.h"

#include "AboutLayout.h"
#include "AboutWindow.h"
#include "Accessibility.h"
#include "Announcer.h"
#include "CalculatorLayout.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "LayoutText.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <set>

namespace {

// The libraries that only assistive technology needs: Active Accessibility, OLE automation
// and UI Automation.
const std::set<std::wstring> accessibilityLibraries = {L"oleacc.dll", L"oleaut32.dll",
                                                       L"uiautomationcore.dll"};

std::set<std::wstring> AccessibilityLibrariesIn(DWORD process) {
    std::set<std::wstring> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    EXPECT_NE(snapshot, INVALID_HANDLE_VALUE);
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more;
         more = Module32NextW(snapshot, &module)) {
        std::wstring name = module.szModule;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](wchar_t c) { return wchar_t(std::towlower(c)); });
        if (accessibilityLibraries.contains(name)) {
            found.insert(name);
        }
    }
    CloseHandle(snapshot);
    return found;
}

// Whether one of the window's controls shows the text, within five seconds.
bool Shows(HWND window, const std::wstring& text) {
    struct Search {
        const std::wstring& text;
        bool found;
    } search{text, false};
    for (int wait = 0; wait < 200 && !search.found; ++wait) {
        EnumChildWindows(
            window,
            [](HWND control, LPARAM state) {
                auto& wanted = *reinterpret_cast<Search*>(state);
                wchar_t shown[64] = {};
                DWORD_PTR copied = 0;
                SendMessageTimeoutW(control, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(shown),
                                    SMTO_ABORTIFHUNG, 1000, &copied);
                wanted.found = wanted.text == shown;
                return wanted.found ? FALSE : TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        Sleep(25);
    }
    return search.found;
}

// The real program, typed into as a person types: it loads the accessibility libraries only
// once something has asked its window for its accessible object.
TEST(AccessibilityOnDemand, TheProgramLoadsNoAccessibilityLibraryUntilAToolAsks) {
    const PROCESS_INFORMATION started = StartProgram();
    ASSERT_NE(started.hProcess, nullptr);
    const HWND window = CalculatorWindowOf(started.dwProcessId);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    Sleep(200);
    // The focus starts in Hrly.
    TypeText(L"10");
    PressKey(VK_TAB);
    EXPECT_TRUE(Shows(window, L"$20,800.00"));
    EXPECT_EQ(AccessibilityLibrariesIn(started.dwProcessId), std::set<std::wstring>{});

    DWORD_PTR answer = 0;
    EXPECT_TRUE(SendMessageTimeoutW(window, WM_GETOBJECT, 0, OBJID_CLIENT, SMTO_ABORTIFHUNG, 5000,
                                    &answer));
    EXPECT_TRUE(AccessibilityLibrariesIn(started.dwProcessId).contains(L"oleacc.dll"));
    // The focus is in Dly now; a new outcome asks UI Automation whether anyone listens.
    TypeText(L"100");
    PressKey(VK_TAB);
    EXPECT_TRUE(Shows(window, L"$26,000.00"));
    EXPECT_TRUE(AccessibilityLibrariesIn(started.dwProcessId).contains(L"uiautomationcore.dll"));

    TerminateProcess(started.hProcess, 0);
    WaitForSingleObject(started.hProcess, 5000);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

std::map<HWND, std::wstring> described;
std::vector<HWND> dialogs;
std::vector<std::wstring> heard;

// The annotations and the announcements, taken down where assistive technology would get them.
class AnnotationsAndAnnouncements : public testing::Test {
protected:
    void SetUp() override {
        RestartForms();
        savedService = Annotations::service;
        savedVoice = Announcer::voice;
        savedListening = Announcer::listening;
        Annotations::service = {[](HWND control, std::wstring_view description) {
                                    described[control] = std::wstring(description);
                                },
                                [](HWND window) { dialogs.push_back(window); }};
        Announcer::voice = [](HWND, std::wstring_view message) { heard.emplace_back(message); };
        Announcer::listening = [] { return true; };
        described.clear();
        dialogs.clear();
        heard.clear();
    }
    void TearDown() override {
        Annotations::service = savedService;
        Announcer::voice = savedVoice;
        Announcer::listening = savedListening;
    }

    // What the form's controls are to be described with: their hints, or their own
    // descriptions where they have no hint.
    template <typename Form>
    static std::map<HWND, std::wstring> Descriptions(const Form& form, const WindowLayout& layout) {
        std::map<HWND, std::wstring> expected;
        for (const ControlLayout& control : layout.controls) {
            const std::string_view text = control.hint.empty() ? control.description : control.hint;
            if (!text.empty()) {
                expected[form.ControlWindow(control.name)] = FromCoreText(LayoutText(text));
            }
        }
        return expected;
    }

    Annotations::Service savedService{};
    Announcer::Voice savedVoice = nullptr;
    Announcer::Listening savedListening = nullptr;
};

TEST_F(AnnotationsAndAnnouncements, TheFirstRequestOfEachWindowSetsItsAnnotations) {
    Enter(MainForm->Hrly, L"10");
    EXPECT_TRUE(described.empty());
    EXPECT_TRUE(heard.empty());

    SendMessageW(MainForm->Handle(), WM_GETOBJECT, 0, OBJID_CLIENT);
    const std::map<HWND, std::wstring> calculator =
        Descriptions(*MainForm, calculator_layout::window);
    ASSERT_FALSE(calculator.empty());
    EXPECT_EQ(described, calculator);
    EXPECT_TRUE(dialogs.empty());
    Enter(MainForm->Dly, L"100");
    EXPECT_EQ(heard.size(), 1u);

    // Asked again, the window has nothing more to set.
    described.clear();
    SendMessageW(MainForm->Handle(), WM_GETOBJECT, 0, OBJID_CLIENT);
    EXPECT_TRUE(described.empty());

    // The about window's controls are made when it is first shown.
    Click(MainForm->BitBtn2);
    SendMessageW(AboutBox->Handle(), WM_GETOBJECT, 0, OBJID_CLIENT);
    std::map<HWND, std::wstring> about = Descriptions(*AboutBox, about_layout::window);
    // The picture's hint is its caption, read from the program's resources.
    EXPECT_TRUE(described.contains(AboutBox->AboutImg));
    EXPECT_FALSE(described[AboutBox->AboutImg].empty());
    about[AboutBox->AboutImg] = described[AboutBox->AboutImg];
    EXPECT_EQ(described, about);
    EXPECT_EQ(dialogs, std::vector<HWND>{AboutBox->Handle()});
}

// Someone asked, but UI Automation says nobody listens: nothing is raised.
TEST_F(AnnotationsAndAnnouncements, NothingIsRaisedWhileNobodyListens) {
    Announcer::listening = [] { return false; };
    SendMessageW(MainForm->Handle(), WM_GETOBJECT, 0, OBJID_CLIENT);
    Enter(MainForm->Hrly, L"10");
    EXPECT_TRUE(heard.empty());
}

} // namespace

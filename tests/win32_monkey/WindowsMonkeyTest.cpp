// A monkey at the keyboard and mouse of the Win32 windows: a seeded run of random user
// actions, keys and clicks posted through the message queue as the system delivers them,
// with the texts of the Qt monkey, and judged after every step by the monkeys' core
// (tests/monkey): against what the same operation gives on a copy of the calculator the
// window held before. PAYTROVE_MONKEY_SEED and PAYTROVE_MONKEY_STEPS choose another or a
// longer run; a failure tells the seed and step that replay it. PAYTROVE_MONKEY_TRACE=1
// prints every step as it is taken.
#include "AboutWindow.h"
#include "Bell.h"
#include "CalculatorDesign.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "CurrencySettings.h"
#include "ErrorBoxWatcher.h"
#include "EventLoop.h"
#include "MonkeyInput.h"
#include "MonkeyJudge.h"
#include "MonkeyRandom.h"
#include "TestCurrencySettings.h"
#include "TestDesktop.h"
#include "WindowTestSupport.h"
#include "WindowText.h"
#include "WindowsStartUp.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// A run that meets every way through the handlers, seven error boxes among them, from
// entries and from the bracket, in a few seconds.
constexpr std::uint64_t defaultSeed = 122;
constexpr std::uint64_t defaultSteps = 150;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

// Texts longer than this are pasted rather than typed key by key.
constexpr std::size_t longestTyped = 40;

// Dispatches everything that waits, paints included; an error box opened on the way runs
// its own loop until the watcher presses its OK button.
void Settle() {
    // Bounded, so that a stream of messages that never ends shows as a failed check rather
    // than a test that never ends.
    MSG msg;
    for (int taken = 0; taken < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++taken) {
        DispatchOne(msg);
    }
}

void SetShift(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// A key pressed and released in the control with the keyboard focus, with or without Shift.
void PostKey(UINT key, bool shift = false) {
    const HWND target = GetFocus() != nullptr ? GetFocus() : GetActiveWindow();
    const LPARAM scan = LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    SetShift(shift);
    PostMessageW(target, WM_KEYDOWN, key, 1 | scan);
    Settle();
    PostMessageW(target, WM_KEYUP, key, 1 | scan | (LPARAM(3) << 30));
    Settle();
    SetShift(false);
}

void PostChars(const std::wstring& text) {
    for (const wchar_t character : text) {
        PostMessageW(GetFocus(), WM_CHAR, character, 1);
        Settle();
    }
}

// What a paste does: the text in place of the selection.
void Paste(const std::wstring& text) {
    SendMessageW(GetFocus(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    Settle();
}

// A click in the middle of a control, which takes the focus where the control does.
void PostClick(HWND control) {
    RECT area{};
    GetClientRect(control, &area);
    const LPARAM point = MAKELPARAM(area.right / 2, area.bottom / 2);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
    Settle();
    PostMessageW(control, WM_LBUTTONUP, 0, point);
    Settle();
}

std::array<HWND, periodCount> PeriodFields() {
    return {MainForm->Hrly, MainForm->Dly, MainForm->Wkly, MainForm->Mnthly, MainForm->Yrly};
}

// The control that last took the focus in the calculator window: where its focus is, also
// while another window is active. Seen by a hook on the messages sent to the GUI thread.
HWND calculatorFocus = nullptr;

LRESULT CALLBACK WatchFocus(int code, WPARAM sent, LPARAM message) {
    const CWPSTRUCT& call = *reinterpret_cast<const CWPSTRUCT*>(message);
    if (code == HC_ACTION && call.message == WM_SETFOCUS && MainForm != nullptr &&
        IsChild(MainForm->Handle(), call.hwnd)) {
        calculatorFocus = call.hwnd;
    }
    return CallNextHookEx(nullptr, code, sent, message);
}

// The design's name of a control of the calculator window.
std::string NameOf(HWND control) {
    for (const design::Control& designed : design::calculator::controls) {
        if (CalculatorControl(designed.name) == control) {
            return std::string(designed.name);
        }
    }
    return {};
}

monkey::CalculatorView Take() {
    monkey::CalculatorView view;
    const auto fields = PeriodFields();
    for (std::size_t period = 0; period < periodCount; ++period) {
        view.periods[period] = ToCoreText(WindowText(fields[period]));
        view.edits[period] = SendMessageW(fields[period], EM_GETMODIFY, 0, 0) != 0
                                 ? FieldEdit::edited
                                 : FieldEdit::unedited;
    }
    view.tax = ToCoreText(WindowText(MainForm->Tax));
    view.status = ToCoreText(StatusLine());
    view.flag = ToCoreText(WindowText(MainForm->Flag));
    view.calculator = MainForm->Model();
    view.focus = NameOf(calculatorFocus);
    view.beeps = std::size_t(BeepsRung());
    return view;
}

// The status bar shows every control character but the tab, which aligns its text, as a
// blank.
std::string AsShown(std::string_view utf8, monkey::ShownIn where) {
    std::wstring shown = FromCoreText(utf8);
    if (where == monkey::ShownIn::statusLine) {
        for (wchar_t& character : shown) {
            if (character < L' ' && character != L'\t') {
                character = L' ';
            }
        }
    }
    return ToCoreText(shown);
}

// The boxes the watcher saw, for the judge; and whether each found both windows disabled,
// as they must be while it is open.
std::vector<monkey::SeenWindow> Seen(std::vector<SeenBox> boxes,
                                     std::vector<std::string>& problems) {
    std::vector<monkey::SeenWindow> windows;
    for (const SeenBox& box : boxes) {
        windows.push_back({true, "a message box", ToCoreText(box.caption), ToCoreText(box.text),
                           box.errorIcon, box.buttons});
        if (!box.calculatorDisabled || !box.aboutBoxDisabled) {
            problems.push_back("the windows took input while the error box was open");
        }
    }
    return windows;
}

// A window that stands for another program's.
HWND otherProgram = nullptr;

// One thing a person does, in whichever window is active.
std::string Act(MonkeyRandom& random) {
    const bool inAboutBox = IsWindowVisible(AboutBox->Handle()) &&
                            GetActiveWindow() == AboutBox->Handle() && random.Below(4) != 0;
    if (inAboutBox) {
        switch (random.Below(4)) {
        case 0:
            PostClick(AboutBox->OKButton);
            return "clicks OK in the about window";
        case 1:
            PostKey(VK_RETURN);
            return "presses Enter in the about window";
        case 2:
            PostKey(VK_TAB, random.Below(2) != 0);
            return "presses Tab in the about window";
        default:
            SendMessageW(AboutBox->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            Settle();
            return "closes the about window";
        }
    }
    const HWND focus = GetFocus();
    const bool inPeriodField = focus != MainForm->Tax && focus != MainForm->BitBtn2;
    switch (random.Below(8)) {
    case 0:
    case 1:
    case 2: {
        const std::u16string text = random.Below(5) == 0 ? monkey::AnyText(random)
                                    : inPeriodField      ? monkey::AmountText(random)
                                                         : monkey::BracketText(random);
        const std::wstring wide(text.begin(), text.end());
        if (text.size() > longestTyped) {
            Paste(wide);
            return "pastes " + monkey::Quoted(ToCoreText(wide));
        }
        PostChars(wide);
        return "types " + monkey::Quoted(ToCoreText(wide));
    }
    case 3: {
        const bool back = random.Below(3) == 0;
        PostKey(VK_TAB, back);
        return back ? "presses Shift+Tab" : "presses Tab";
    }
    case 4: {
        const std::size_t count = 1 + random.Below(6);
        for (std::size_t i = 0; i < count; ++i) {
            PostKey(VK_BACK);
        }
        return "presses Backspace " + std::to_string(count) + " times";
    }
    case 5: {
        const HWND targets[] = {MainForm->Hrly,   MainForm->Dly,      MainForm->Wkly,
                                MainForm->Mnthly, MainForm->Yrly,     MainForm->Tax,
                                MainForm->Label1, MainForm->StatusBar};
        const HWND target = targets[random.Below(std::size(targets))];
        PostClick(target);
        return "clicks " + NameOf(target);
    }
    case 6:
        PostClick(MainForm->BitBtn2);
        return "clicks About";
    default: {
        // Another program's window comes to the front, and then the calculator again: no
        // exit event runs.
        // The other window stays on the screen: without a window manager, Wine waits two
        // seconds for every window it hides.
        ShowWindow(otherProgram, SW_SHOWNA);
        SetActiveWindow(otherProgram);
        Settle();
        SetActiveWindow(MainForm->Handle());
        Settle();
        return "switches to another program and back";
    }
    }
}

} // namespace

int main() {
    const std::uint64_t seed = FromEnvironment("PAYTROVE_MONKEY_SEED", defaultSeed);
    const std::uint64_t steps = FromEnvironment("PAYTROVE_MONKEY_STEPS", defaultSteps);
    const bool trace = FromEnvironment("PAYTROVE_MONKEY_TRACE", 0) != 0;
    ProcessCurrencySettings() = TestCurrencySettings();
    UseTestDesktop();
    SetUpWindowsApplication();
    SetWindowsHookExW(WH_CALLWNDPROC, WatchFocus, nullptr, GetCurrentThreadId());
    CreateWindowsForms();
    otherProgram = CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW, 600, 400,
                                   200, 100, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(MainForm->Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(MainForm->Handle());
    // The window system activates the window a moment later; the hourly field then has
    // the focus.
    for (int wait = 0; wait < 200 && GetFocus() != MainForm->Hrly; ++wait) {
        Settle();
        Sleep(10);
    }
    if (GetFocus() != MainForm->Hrly) {
        std::printf("FAIL: the hourly field does not have the focus once the window is shown\n");
        return 1;
    }

    ErrorBoxWatcher watcher;
    MonkeyRandom random(seed);
    std::map<std::string, int> ways;
    monkey::CalculatorView before = Take();
    for (std::uint64_t step = 1; step <= steps; ++step) {
        const std::string what = Act(random);
        if (trace) {
            std::printf("%llu: the monkey %s (focus %p, active %p)\n",
                        static_cast<unsigned long long>(step), what.c_str(),
                        static_cast<void*>(GetFocus()), static_cast<void*>(GetActiveWindow()));
            std::fflush(stdout);
        }
        const monkey::CalculatorView after = Take();
        std::vector<std::string> problems;
        const std::vector<monkey::SeenWindow> windows = Seen(watcher.TakeSeen(), problems);
        monkey::StepVerdict verdict = monkey::CheckStep(before, after, windows, AsShown);
        problems.insert(problems.end(), verdict.problems.begin(), verdict.problems.end());
        ++ways[verdict.way];
        if (!problems.empty()) {
            std::printf("FAIL at step %llu (replay: PAYTROVE_MONKEY_SEED=%llu "
                        "PAYTROVE_MONKEY_STEPS=%llu): the monkey %s\n",
                        static_cast<unsigned long long>(step),
                        static_cast<unsigned long long>(seed),
                        static_cast<unsigned long long>(step), what.c_str());
            for (const std::string& problem : problems) {
                std::printf("  %s\n", problem.c_str());
            }
            return 1;
        }
        before = after;
    }
    DestroyWindowsForms();
    std::printf("passed: %llu steps from seed %llu;", static_cast<unsigned long long>(steps),
                static_cast<unsigned long long>(seed));
    for (const auto& [way, count] : ways) {
        std::printf(" %s %d,", way.c_str(), count);
    }
    std::printf("\n");
    return 0;
}

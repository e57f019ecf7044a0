// A monkey at the keyboard and mouse of the Windows windows: a seeded run of random user
// actions, keys and clicks posted through the message queue as the system delivers them,
// checked after every step against what the same operation gives on a copy of the
// calculator the window held before. PAYTROVE_MONKEY_SEED and PAYTROVE_MONKEY_STEPS choose
// another or a longer run; a failure tells the seed and step that replay it.
// PAYTROVE_MONKEY_TRACE=1 prints every step as it is taken.
#include "AboutWindow.h"
#include "Bell.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "CurrencySettings.h"
#include "ErrorBoxCloser.h"
#include "EventLoop.h"
#include "TestDesktop.h"
#include "WindowText.h"
#include "WindowsStartUp.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A run that also meets error boxes, from an entry and from the bracket, in about 9 s.
constexpr std::uint64_t defaultSeed = 7;
constexpr std::uint64_t defaultSteps = 150;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

// Amounts as people type them, brackets, and texts that go wrong: rejected at some
// character, or overflowing in some period.
const std::vector<std::wstring> amounts = {L"10",  L"12.5", L"1733.33", L"52000", L"4.5e3",
                                           L"-40", L"0",    L".5",      L"  80",  L"3E-2"};
const std::vector<std::wstring> brackets = {L"15", L"0",   L"33", L"100", L"150",
                                            L"-5", L"4.9", L"20", L"99.5"};
const std::vector<std::wstring> anything = {L"12x",   L"abc",     L"1e4000", L"9e37",   L"+",
                                            L"1.2.3", L"\u20ac5", L"",       L"1e-4000"};

class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}
    std::size_t Below(std::size_t limit) { return std::size_t(engine() % limit); }
    template <typename T> const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    std::mt19937_64 engine;
};

// Dispatches everything that waits, paints included; an error box opened on the way runs
// its own loop until the closer presses its OK button.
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
void PressKey(UINT key, bool shift = false) {
    const HWND target = GetFocus() != nullptr ? GetFocus() : GetActiveWindow();
    const LPARAM scan = LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    SetShift(shift);
    PostMessageW(target, WM_KEYDOWN, key, 1 | scan);
    Settle();
    PostMessageW(target, WM_KEYUP, key, 1 | scan | (LPARAM(3) << 30));
    Settle();
    SetShift(false);
}

void Type(const std::wstring& text) {
    for (const wchar_t character : text) {
        PostMessageW(GetFocus(), WM_CHAR, character, 1);
        Settle();
    }
}

// A click in the middle of a control, which takes the focus where the control does.
void Click(HWND control) {
    RECT area{};
    GetClientRect(control, &area);
    const LPARAM point = MAKELPARAM(area.right / 2, area.bottom / 2);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
    Settle();
    PostMessageW(control, WM_LBUTTONUP, 0, point);
    Settle();
}

std::wstring StatusLine() {
    std::wstring text(
        std::size_t(LOWORD(SendMessageW(MainForm->StatusBar, SB_GETTEXTLENGTHW, 0, 0))), L'\0');
    std::vector<wchar_t> buffer(text.size() + 1);
    SendMessageW(MainForm->StatusBar, SB_GETTEXTW, 0, LPARAM(buffer.data()));
    return buffer.data();
}

std::array<HWND, periodCount> PeriodFields() {
    return {MainForm->Hrly, MainForm->Dly, MainForm->Wkly, MainForm->Mnthly, MainForm->Yrly};
}

// What the calculator window shows and holds at one moment.
struct Snapshot {
    std::array<std::wstring, periodCount> periods;
    std::wstring tax;
    std::wstring status;
    std::wstring flag;
    Calculator calculator;
    // The control with the calculator window's focus, kept while another window is active.
    HWND focus = nullptr;
    int beeps = 0;
};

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

Snapshot Take() {
    Snapshot snapshot;
    const auto fields = PeriodFields();
    for (std::size_t period = 0; period < periodCount; ++period) {
        snapshot.periods[period] = WindowText(fields[period]);
    }
    snapshot.tax = WindowText(MainForm->Tax);
    snapshot.status = StatusLine();
    snapshot.flag = WindowText(MainForm->Flag);
    snapshot.calculator = MainForm->Model();
    snapshot.focus = calculatorFocus;
    snapshot.beeps = BeepsRung();
    return snapshot;
}

struct Step {
    std::string what;
    std::vector<std::string> problems;
};

std::string Narrow(const std::wstring& text) {
    return ToCoreText(text);
}

// Judges one step: the focus tells which exit handler ran, if any, and what it must have
// left behind is what the same operation leaves on a copy of the calculator it held before.
std::vector<std::string> Check(const Snapshot& before, const Snapshot& after,
                               const std::vector<MessageBoxContents>& boxes, std::string& way) {
    const HWND left = after.focus != before.focus ? before.focus : nullptr;
    const auto fields = PeriodFields();
    Calculator calculator = before.calculator;
    std::optional<Outcome> outcome;
    for (std::size_t period = 0; period < periodCount; ++period) {
        if (left == fields[period]) {
            outcome = calculator.Recalculate(allPeriods[period], Narrow(before.periods[period]),
                                             Narrow(before.tax));
            way = "entry";
        }
    }
    if (left == MainForm->Tax) {
        outcome = calculator.TaxChange(Narrow(before.tax));
        way = "bracket left";
    }
    // Typing changes the focused control's text, and only when no handler ran.
    const HWND edited = left == nullptr ? before.focus : nullptr;

    std::vector<std::string> problems;
    const auto compare = [&problems](const std::string& what, const std::wstring& shown,
                                     const std::wstring& expected) {
        if (shown != expected) {
            problems.push_back(what + " shows \"" + Narrow(shown) + "\", expected \"" +
                               Narrow(expected) + "\"");
        }
    };
    std::wstring status = before.status;
    std::wstring flag = before.flag;
    int beeps = before.beeps;
    std::vector<std::wstring> errors;
    if (outcome) {
        status = FromCoreText(outcome->statusLine);
        if (outcome->grossNetLabel) {
            flag = FromCoreText(*outcome->grossNetLabel);
        }
        beeps += outcome->beep ? 1 : 0;
        if (outcome->error) {
            errors.push_back(FromCoreText(*outcome->error));
            way += ", error box";
        }
    }
    compare("the status line", after.status, status);
    compare("the gross/net label", after.flag, flag);
    const char* names[periodCount] = {"Hrly", "Dly", "Wkly", "Mnthly", "Yrly"};
    for (std::size_t period = 0; period < periodCount; ++period) {
        if (outcome && outcome->amounts) {
            compare(names[period], after.periods[period],
                    FromCoreText((*outcome->amounts)[period]));
        } else if (fields[period] != edited) {
            compare(names[period], after.periods[period], before.periods[period]);
        }
    }
    if (MainForm->Tax != edited) {
        compare("Tax", after.tax, before.tax);
    }
    if (after.calculator.Gross() != calculator.Gross() ||
        after.calculator.SalaryValid() != calculator.SalaryValid()) {
        problems.push_back("the calculator does not hold what the operation leaves");
    }
    if (after.beeps != beeps) {
        problems.push_back(std::to_string(after.beeps - before.beeps) + " beeps, expected " +
                           std::to_string(beeps - before.beeps));
    }
    if (boxes.size() != errors.size()) {
        problems.push_back(std::to_string(boxes.size()) + " message boxes, expected " +
                           std::to_string(errors.size()));
    }
    for (std::size_t i = 0; i < boxes.size() && i < errors.size(); ++i) {
        compare("the error box", boxes[i].text, errors[i]);
        compare("the error box's title", boxes[i].caption, L"Paytrove");
        if (!boxes[i].errorIcon) {
            problems.push_back("the error box lacks the error icon");
        }
        if (boxes[i].buttons != 1) {
            problems.push_back("the error box shows " + std::to_string(boxes[i].buttons) +
                               " buttons, expected OK alone");
        }
    }
    return problems;
}

// A window that stands for another program's.
HWND otherProgram = nullptr;

// One thing a person does, in whichever window is active.
std::string Act(Random& random) {
    const bool inAboutBox = IsWindowVisible(AboutBox->Handle()) &&
                            GetActiveWindow() == AboutBox->Handle() && random.Below(4) != 0;
    if (inAboutBox) {
        switch (random.Below(4)) {
        case 0:
            Click(AboutBox->OKButton);
            return "clicks OK in the about window";
        case 1:
            PressKey(VK_RETURN);
            return "presses Enter in the about window";
        case 2:
            PressKey(VK_TAB, random.Below(2) != 0);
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
        const std::wstring text = random.Below(5) == 0 ? random.Pick(anything)
                                  : inPeriodField      ? random.Pick(amounts)
                                                       : random.Pick(brackets);
        Type(text);
        return "types \"" + Narrow(text) + "\"";
    }
    case 3: {
        const bool back = random.Below(3) == 0;
        PressKey(VK_TAB, back);
        return back ? "presses Shift+Tab" : "presses Tab";
    }
    case 4: {
        const std::size_t count = 1 + random.Below(6);
        for (std::size_t i = 0; i < count; ++i) {
            PressKey(VK_BACK);
        }
        return "presses Backspace " + std::to_string(count) + " times";
    }
    case 5: {
        const HWND targets[] = {MainForm->Hrly,   MainForm->Dly,      MainForm->Wkly,
                                MainForm->Mnthly, MainForm->Yrly,     MainForm->Tax,
                                MainForm->Label1, MainForm->StatusBar};
        const HWND target = targets[random.Below(std::size(targets))];
        Click(target);
        return "clicks " + Narrow(WindowText(target).empty() ? L"a control" : WindowText(target));
    }
    case 6:
        Click(MainForm->BitBtn2);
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
    ProcessCurrencySettings() = CurrencySettings{"$", 0, 0, ",", ".", 2};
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

    ErrorBoxCloser closer;
    Random random(seed);
    std::map<std::string, int> ways;
    Snapshot before = Take();
    for (std::uint64_t step = 1; step <= steps; ++step) {
        const std::string what = Act(random);
        if (trace) {
            std::printf("%llu: the monkey %s (focus %p, active %p)\n",
                        static_cast<unsigned long long>(step), what.c_str(),
                        static_cast<void*>(GetFocus()), static_cast<void*>(GetActiveWindow()));
            std::fflush(stdout);
        }
        const Snapshot after = Take();
        std::string way = "nothing ran";
        const std::vector<std::string> problems = Check(before, after, closer.Take(), way);
        ++ways[way];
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

// Figures for what a person waits for after typing an amount on Windows: from the Tab key in
// the hourly field until all five fields show the new amounts, through the real controls
// under Wine, against a plain Win32 window that does the same visible work (PlainTabWindow).
// The key goes through the message queue as a typed one arrives; every round enters a
// different amount, so every field really changes; only the Tab key and what it sets off are
// timed. The two windows take their Tabs in turns, so that both are measured under the same
// load.
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "EventLoop.h"
#include "PlainTabWindow.h"
#include "TestCurrencySettings.h"
#include "WindowText.h"
#include "WindowsStartUp.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int rounds = 400;
constexpr double ratioGoal = 1.25;

double Microseconds(LONGLONG from, LONGLONG to) {
    static const LONGLONG perSecond = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return frequency.QuadPart;
    }();
    return double(to - from) * 1e6 / double(perSecond);
}

LONGLONG Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

using Dispatcher = void (*)(MSG& msg);

// Dispatches what waits in the queue: with paints false only the posted messages (the key and
// what it sets off), with paints true everything, the paints of changed controls included.
void DispatchWaiting(Dispatcher dispatch, bool paints) {
    MSG msg;
    const UINT which = paints ? PM_REMOVE : PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
    while (PeekMessageW(&msg, nullptr, 0, 0, which)) {
        dispatch(msg);
    }
}

void PressTab(HWND field) {
    const UINT scanCode = MapVirtualKeyW(VK_TAB, MAPVK_VK_TO_VSC);
    PostMessageW(field, WM_KEYDOWN, VK_TAB, 1 | (LPARAM(scanCode) << 16));
    PostMessageW(field, WM_KEYUP, VK_TAB, 1 | (LPARAM(scanCode) << 16) | (3LL << 30));
}

// An hourly amount whose five currency texts all differ from the previous round's.
std::wstring FreshAmount(int round) {
    return std::to_wstring(10 + round / 100) + L"." + std::to_wstring(10 + round % 90);
}

double Median(std::vector<double> samples) {
    auto middle = samples.begin() + samples.size() / 2;
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// One Tab from a field into the next; false if the focus did not arrive.
struct Tab {
    HWND from;
    HWND to;
    Dispatcher dispatch;
    const wchar_t* typed; // null: the field is left as it is
};

struct Timing {
    double written; // until the handler, if any, has written the fields
    double painted; // until the window has repainted them
};

bool TimeTab(const Tab& tab, int round, Timing& timing) {
    // Entering the field and typing happen before the clock starts.
    SetActiveWindow(GetAncestor(tab.from, GA_ROOT));
    SetFocus(tab.from);
    if (tab.typed != nullptr) {
        SetWindowTextW(tab.from, (tab.typed + FreshAmount(round)).c_str());
        // As typing would leave it: the window reads only a field the user has edited.
        SendMessageW(tab.from, EM_SETMODIFY, TRUE, 0);
    }
    DispatchWaiting(tab.dispatch, true);

    const LONGLONG start = Now();
    PressTab(tab.from);
    DispatchWaiting(tab.dispatch, false);
    const LONGLONG written = Now();
    DispatchWaiting(tab.dispatch, true);
    const LONGLONG painted = Now();
    timing = {Microseconds(start, written), Microseconds(start, painted)};
    return GetFocus() == tab.to;
}

struct Samples {
    std::vector<double> written;
    std::vector<double> painted;
    void Add(const Timing& timing) {
        written.push_back(timing.written);
        painted.push_back(timing.painted);
    }
};

struct Figures {
    Samples gross;     // Paytrove's hourly field to the daily one
    Samples net;       // the same with a tax bracket
    Samples bare;      // Paytrove's About button to the tax bracket: no handler runs
    Samples plain;     // the plain window's first field to its second, writing the fields
    Samples plainBare; // the plain window's button to its last field: no handler runs
};

bool Measure(const PlainTabWindow& plain, Figures& figures) {
    const Tab tabs[] = {
        {MainForm->Hrly, MainForm->Dly, DispatchOne, L""},
        {MainForm->Hrly, MainForm->Dly, DispatchOne, L""},
        {MainForm->BitBtn2, MainForm->Tax, DispatchOne, nullptr},
        {plain.FirstField(), plain.SecondField(), PlainTabWindow::Dispatch, L""},
        {plain.Button(), plain.LastField(), PlainTabWindow::Dispatch, nullptr},
    };
    Samples* const samples[] = {&figures.gross, &figures.net, &figures.bare, &figures.plain,
                                &figures.plainBare};
    const wchar_t* const brackets[] = {L"", L"15", L"", L"", L""};
    for (int round = 1; round <= rounds; ++round) {
        for (std::size_t i = 0; i < std::size(tabs); ++i) {
            SetWindowTextW(MainForm->Tax, brackets[i]);
            const std::wstring yearlyBefore = WindowText(MainForm->Yrly);
            Timing timing{};
            if (!TimeTab(tabs[i], round, timing)) {
                std::fputs("a Tab did not reach the next field\n", stderr);
                return false;
            }
            if (i < 2 && WindowText(MainForm->Yrly) == yearlyBefore) {
                std::fputs("the Tab did not rewrite the fields\n", stderr);
                return false;
            }
            samples[i]->Add(timing);
        }
    }
    return true;
}

void PrintFigures(const Figures& figures) {
    std::printf("One Tab, median of %d single Tabs, Paytrove's and a plain window's in turns:\n",
                rounds);
    const struct {
        const char* what;
        const std::vector<double>& samples;
    } rows[] = {
        {"hourly field, until the five gross amounts are written", figures.gross.written},
        {"hourly field, until the five net amounts are written", figures.net.written},
        {"hourly field, until the window shows the gross amounts", figures.gross.painted},
        {"a Tab that runs no handler (About to Tax)", figures.bare.written},
        {"plain window, until its five amounts are written", figures.plain.written},
        {"plain window, until it shows them", figures.plain.painted},
        {"plain window, a Tab that runs no handler", figures.plainBare.written},
    };
    for (const auto& row : rows) {
        std::printf("  %-56s %8.1f us\n", row.what, Median(row.samples));
    }
    const double plainTab = Median(figures.plain.written);
    const struct {
        const char* what;
        double ratio;
    } ratios[] = {
        {"Tab out of the hourly field / the plain window's",
         Median(figures.gross.written) / plainTab},
        {"Tab that runs no handler / the plain window's Tab",
         Median(figures.bare.written) / plainTab},
        {"Tab that runs no handler / the plain one without",
         Median(figures.bare.written) / Median(figures.plainBare.written)},
    };
    std::puts("Paytrove's Tab as a ratio to the plain window's, of the medians:");
    for (const auto& row : ratios) {
        std::printf("  %-56s %8.2f (goal <= %.2f)\n", row.what, row.ratio, ratioGoal);
    }
}

} // namespace

int main() {
    // Fixed settings, so that the figures do not depend on the machine's regional format.
    ProcessCurrencySettings() = TestCurrencySettings();
    SetUpWindowsApplication();
    CreateWindowsForms();
    ShowWindow(MainForm->Handle(), SW_SHOWNORMAL);
    UpdateWindow(MainForm->Handle());
    Figures figures;
    bool measured = false;
    {
        PlainTabWindow plain;
        ShowWindow(plain.Handle(), SW_SHOWNORMAL);
        UpdateWindow(plain.Handle());
        DispatchWaiting(DispatchOne, true);
        measured = Measure(plain, figures);
    }
    DestroyWindowsForms();
    if (!measured) {
        return 1;
    }
    PrintFigures(figures);
    return 0;
}

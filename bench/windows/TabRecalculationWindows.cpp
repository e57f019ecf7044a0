// Figures for what a person waits for after typing an amount on Windows: from the Tab key in
// the hourly field until all five fields show the new amounts, through the real controls
// under Wine. The key goes through the message queue as a typed one arrives; every round
// enters a different amount, so every field really changes; only the Tab key and what it
// sets off are timed.
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "EventLoop.h"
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

// Dispatches what waits in the queue: with paints false only the posted messages (the key and
// what it sets off), with paints true everything, the paints of changed controls included.
void DispatchWaiting(bool paints) {
    MSG msg;
    const UINT which = paints ? PM_REMOVE : PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
    while (PeekMessageW(&msg, nullptr, 0, 0, which)) {
        DispatchOne(msg);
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

struct Figures {
    std::vector<double> written;
    std::vector<double> painted;
};

bool TimeTabs(const wchar_t* bracket, Figures& figures) {
    static int round = 0;
    SetWindowTextW(MainForm->Tax, bracket);
    for (int i = 0; i < rounds; ++i) {
        // Entering the field and typing happen before the clock starts.
        SetFocus(MainForm->Hrly);
        SetWindowTextW(MainForm->Hrly, FreshAmount(++round).c_str());
        DispatchWaiting(true);
        const std::wstring yearlyBefore = WindowText(MainForm->Yrly);

        const LONGLONG start = Now();
        PressTab(MainForm->Hrly);
        DispatchWaiting(false);
        const LONGLONG written = Now();
        DispatchWaiting(true);
        const LONGLONG painted = Now();

        if (WindowText(MainForm->Yrly) == yearlyBefore || GetFocus() != MainForm->Dly) {
            std::fputs("the Tab did not rewrite the fields\n", stderr);
            return false;
        }
        figures.written.push_back(Microseconds(start, written));
        figures.painted.push_back(Microseconds(start, painted));
    }
    return true;
}

// The same Tab where no handler runs, from the About button to the tax-bracket field: what
// the system's own focus change costs.
bool TimeBareTabs(std::vector<double>& samples) {
    SetWindowTextW(MainForm->Tax, L"");
    for (int i = 0; i < rounds; ++i) {
        SetFocus(MainForm->BitBtn2);
        DispatchWaiting(true);
        const LONGLONG start = Now();
        PressTab(MainForm->BitBtn2);
        DispatchWaiting(false);
        const LONGLONG moved = Now();
        if (GetFocus() != MainForm->Tax) {
            std::fputs("the Tab did not reach the tax-bracket field\n", stderr);
            return false;
        }
        samples.push_back(Microseconds(start, moved));
    }
    return true;
}

} // namespace

int main() {
    // Fixed settings, so that the figures do not depend on the machine's regional format.
    ProcessCurrencySettings() = TestCurrencySettings();
    SetUpWindowsApplication();
    CreateWindowsForms();
    ShowWindow(MainForm->Handle(), SW_SHOWNORMAL);
    UpdateWindow(MainForm->Handle());
    DispatchWaiting(true);

    Figures gross;
    Figures net;
    std::vector<double> bare;
    const bool measured = TimeTabs(L"", gross) && TimeTabs(L"15", net) && TimeBareTabs(bare);
    DestroyWindowsForms();
    if (!measured) {
        return 1;
    }
    std::printf("One Tab out of the hourly field, median of %d single Tabs:\n", rounds);
    const struct {
        const char* what;
        const std::vector<double>& samples;
    } rows[] = {
        {"until the five gross amounts are written", gross.written},
        {"until the five net amounts are written", net.written},
        {"until the window shows the gross amounts", gross.painted},
        {"a Tab that runs no handler (About to Tax)", bare},
    };
    for (const auto& row : rows) {
        std::printf("  %-42s %8.1f us (goal < 1000 us)\n", row.what, Median(row.samples));
    }
    return 0;
}

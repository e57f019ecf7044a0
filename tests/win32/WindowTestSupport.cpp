#include "WindowTestSupport.h"

#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "CurrencySettings.h"
#include "EventLoop.h"
#include "TestCurrencySettings.h"
#include "WindowText.h"
#include "WindowsStartUp.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QuitRequest quit;

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT MouseInput(DWORD flags, POINT onScreen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 over the main screen.
    input.mi.dx = LONG((onScreen.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) /
                       GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = LONG((onScreen.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) /
                       GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// A key that nothing uses, released after every batch of input: once it comes out of the
// queue, everything sent before it has been taken out too.
constexpr WORD inputMarker = VK_F24;
bool markerSeen = false;

void Send(std::vector<INPUT>& inputs) {
    inputs.push_back(KeyInput(inputMarker, true));
    markerSeen = false;
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    // A message box's own loop may take the marker; then the wait ends at its deadline.
    const ULONGLONG deadline = GetTickCount64() + 2000;
    while (!markerSeen && GetTickCount64() < deadline) {
        Pump();
    }
    Pump();
}

void Activate(HWND window) {
    SetForegroundWindow(window);
    SetActiveWindow(window);
    Pump();
}

// Timers tick on their own, not because of the input: while the pointer rests on a button,
// Wine polls for it leaving every 10 ms, and a tool tip keeps a timer of its own. They are
// dispatched but do not count as the queue being busy.
bool IsTimerTick(const MSG& msg) {
    constexpr UINT systemTimer = 0x0118; // WM_SYSTIMER, which no public header names
    return msg.message == WM_TIMER || msg.message == systemTimer;
}

} // namespace

void Pump() {
    // Input from SendInput reaches the queue a moment later, and the focus and activation
    // that it causes come back from the X server later still; wait until nothing has come
    // for a few turns.
    const ULONGLONG deadline = GetTickCount64() + 3000;
    for (int quietTurns = 0; quietTurns < 2 && GetTickCount64() < deadline;) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!IsTimerTick(msg)) {
                quietTurns = 0;
            }
            if (msg.message == WM_KEYUP && msg.wParam == inputMarker) {
                markerSeen = true;
                continue;
            }
            if (msg.message == WM_QUIT) {
                quit = {true, int(msg.wParam)};
                continue;
            }
            DispatchOne(msg);
        } else {
            ++quietTurns;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
    }
}

namespace {

HWND Settled(HWND (*read)(), HWND expected) {
    const ULONGLONG deadline = GetTickCount64() + 2000;
    while (read() != expected && GetTickCount64() < deadline) {
        Pump();
    }
    return read();
}

} // namespace

HWND SettledActiveWindow(HWND expected) {
    return Settled(GetActiveWindow, expected);
}

HWND SettledFocus(HWND expected) {
    return Settled(GetFocus, expected);
}

QuitRequest Quit() {
    return quit;
}

void RestartForms() {
    static const bool setUp = [] {
        SetUpWindowsApplication();
        return true;
    }();
    (void)setUp;
    DestroyWindowsForms();
    Pump();
    quit = {};
    ProcessCurrencySettings() = TestCurrencySettings();
    CreateWindowsForms();
    ShowWindow(MainForm->Handle(), SW_SHOWNORMAL);
    Activate(MainForm->Handle());
    // Release any key a failed test left held.
    for (WORD key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        if (GetKeyState(key) & 0x8000) {
            std::vector<INPUT> release{KeyInput(key, true)};
            Send(release);
        }
    }
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers) {
        inputs.push_back(KeyInput(modifier, false));
    }
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
        inputs.push_back(KeyInput(*modifier, true));
    }
    Send(inputs);
}

void TypeText(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (wchar_t character : text) {
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = character;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    Send(inputs);
}

void Click(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    // Two clicks in a row at the same place would make a double click, which selects a word
    // instead of taking the focus; every other click lands a little to the left.
    static bool shifted = false;
    shifted = !shifted;
    Click(control, {client.right / 2 - (shifted ? 6 : 0), client.bottom / 2});
}

void Click(HWND control, POINT inClient) {
    POINT onScreen = inClient;
    ClientToScreen(control, &onScreen);
    std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_LEFTDOWN, onScreen),
                              MouseInput(MOUSEEVENTF_LEFTUP, onScreen)};
    Send(inputs);
}

void Enter(HWND field, std::wstring_view text) {
    Click(field);
    PressKey(VK_HOME);
    PressKey(VK_END, {VK_SHIFT});
    PressKey(VK_DELETE);
    if (!text.empty()) {
        TypeText(text);
    }
    PressKey(VK_TAB);
}

std::wstring Text(HWND control) {
    return WindowText(control);
}

std::wstring StatusLine() {
    const HWND bar = MainForm->StatusBar;
    const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, 0, 0));
    std::wstring text(std::size_t(length) + 1, L'\0');
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

std::array<std::wstring, 5> FieldTexts() {
    return {Text(MainForm->Hrly), Text(MainForm->Dly), Text(MainForm->Wkly), Text(MainForm->Mnthly),
            Text(MainForm->Yrly)};
}

RECT PlaceInParent(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::pair<int, int> Selection(HWND editBox) {
    DWORD first = 0;
    DWORD end = 0;
    SendMessageW(editBox, EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                 reinterpret_cast<LPARAM>(&end));
    return {int(first), int(end)};
}

namespace {

HWND ToolTipOf(HWND window) {
    struct Search {
        HWND owner;
        HWND toolTip;
    } search{window, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM state) {
            auto& wanted = *reinterpret_cast<Search*>(state);
            if (ClassName(candidate) == TOOLTIPS_CLASSW &&
                GetWindow(candidate, GW_OWNER) == wanted.owner) {
                wanted.toolTip = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.toolTip;
}

} // namespace

std::vector<Hint> HintsOf(HWND window) {
    std::vector<Hint> hints;
    const HWND toolTip = ToolTipOf(window);
    if (toolTip == nullptr) {
        return hints;
    }
    const auto count = int(SendMessageW(toolTip, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[512] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = text;
        SendMessageW(toolTip, TTM_ENUMTOOLSW, WPARAM(i), reinterpret_cast<LPARAM>(&tool));
        hints.push_back({reinterpret_cast<HWND>(tool.uId), text});
    }
    return hints;
}

void RestPointerOn(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    POINT onScreen{client.right / 2, client.bottom / 2};
    ClientToScreen(control, &onScreen);
    // Two moves within the control: a pointer left there by an earlier test would not move
    // at all, and the window would learn nothing of it.
    POINT nearBy{onScreen.x - 1, onScreen.y - 1};
    std::vector<INPUT> inputs{MouseInput(0, nearBy), MouseInput(0, onScreen)};
    Send(inputs);
}

std::wstring ShownHint(HWND window, std::wstring_view expected) {
    const HWND toolTip = ToolTipOf(window);
    const ULONGLONG deadline = GetTickCount64() + 3000;
    std::wstring shown;
    while (toolTip != nullptr && GetTickCount64() < deadline) {
        if (IsWindowVisible(toolTip)) {
            wchar_t text[512] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.lpszText = text;
            if (SendMessageW(toolTip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
                shown = text;
                if (shown == expected) {
                    return shown;
                }
            }
        }
        Pump();
    }
    return shown;
}

std::wstring HintOver(HWND window, HWND control) {
    for (const Hint& hint : HintsOf(window)) {
        if (hint.control == control) {
            return hint.text;
        }
    }
    return {};
}

std::wstring ClassName(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, std::size_t(length));
}

std::wstring DesignText(std::string_view text) {
    return FromCoreText(text);
}

HWND CalculatorControl(std::string_view name) {
    return MainForm->ControlWindow(name);
}

HWND AboutControl(std::string_view name) {
    return AboutBox->ControlWindow(name);
}

PROCESS_INFORMATION StartProgram() {
    PROCESS_INFORMATION started{};
    const wchar_t* program = _wgetenv(L"PAYTROVE_WINDOWS_PROGRAM");
    if (program == nullptr) {
        ADD_FAILURE() << "PAYTROVE_WINDOWS_PROGRAM names paytrove.exe";
        return started;
    }
    std::wstring commandLine = std::wstring(L"\"") + program + L"\"";
    STARTUPINFOW startUp{};
    startUp.cb = sizeof startUp;
    std::wstring desktop = std::wstring(L"WinSta0\\") + testDesktop;
    startUp.lpDesktop = desktop.data();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startUp, &started)) {
        ADD_FAILURE() << "paytrove.exe did not start";
        return PROCESS_INFORMATION{};
    }
    WaitForInputIdle(started.hProcess, 10000);
    return started;
}

HWND CalculatorWindowOf(DWORD process) {
    struct Search {
        DWORD process;
        HWND window;
    } search{process, nullptr};
    for (int wait = 0; wait < 200 && search.window == nullptr; ++wait) {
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
        Sleep(25);
    }
    return search.window;
}

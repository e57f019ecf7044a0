#pragma once

#include "TestDesktop.h"

#include <windows.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The window tests drive the real controls with real input: keys and clicks go through
// SendInput into the message queue, as a person's would, and the queue is emptied through
// the program's own event loop step. What the windows show is read back with the Windows API.

// Fresh windows under fixed settings ($, patterns 0 and 0, ",", ".", 2 decimals), the
// calculator shown and active with the focus in Hrly.
void RestartForms();

// Dispatches every message that arrives until the queue has stayed empty for a moment.
void Pump();

// The active window and the focus once they are what the test expects, or as they stand
// after two seconds: Wine takes activation and focus from the X server, which answers after
// the input that caused them has been taken out of the queue.
HWND SettledActiveWindow(HWND expected);
HWND SettledFocus(HWND expected);

// Whether the event loop was asked to end since the last RestartForms, and with what code.
struct QuitRequest {
    bool requested = false;
    int exitCode = -1;
};
QuitRequest Quit();

// A key pressed and released with the given modifiers held, then the queue emptied.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});

// Characters typed one after another, then the queue emptied.
void TypeText(std::wstring_view text);

// A left click at a point of the control's client area (its middle when none is given).
void Click(HWND control);
void Click(HWND control, POINT inClient);

// Clicks into the field, replaces its text by typing and leaves it with Tab.
void Enter(HWND field, std::wstring_view text);

std::wstring Text(HWND control);
std::wstring StatusLine();
std::array<std::wstring, 5> FieldTexts();

// A control's place and size in its window's client area (or its parent's, for a control
// inside a panel).
RECT PlaceInParent(HWND control);

// The selection of an edit box: first and one past the last character.
std::pair<int, int> Selection(HWND editBox);

// The hints of a window's tool tips: the control each belongs to, and its text.
struct Hint {
    HWND control;
    std::wstring text;
};
std::vector<Hint> HintsOf(HWND window);

// The text of the hint over control, or empty where it has none.
std::wstring HintOver(HWND window, HWND control);

// Moves the pointer onto the middle of the control and lets it rest there.
void RestPointerOn(HWND control);

// The text of the hint that window's tool tip shows once the pointer has rested for a
// moment: the expected one as soon as it shows, else the last one shown within three
// seconds (the tip of the control the pointer came from may still be up), or empty.
std::wstring ShownHint(HWND window, std::wstring_view expected);

std::wstring ClassName(HWND window);

// A text of the design's tables as the controls hold it.
std::wstring DesignText(std::string_view text);

// The control of the calculator or the about window that the design names so.
HWND CalculatorControl(std::string_view name);
HWND AboutControl(std::string_view name);

// The real program (PAYTROVE_WINDOWS_PROGRAM), started as a person starts it, on the tests'
// desktop; its handles, or none if it could not be started.
PROCESS_INFORMATION StartProgram();

// The started program's calculator window once it is shown, or nullptr after five seconds.
HWND CalculatorWindowOf(DWORD process);

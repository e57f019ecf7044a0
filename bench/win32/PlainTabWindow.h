#pragma once

#include <windows.h>

// The yardstick for the Tab key on Windows: a window of the least a Win32 program writes,
// with the calculator's controls in its places (the captions and the six edit boxes, the
// button and a status bar), the dialog manager moving the focus, and on leaving the first
// box a handler that writes five amounts, the gross/net label and the status line, each with
// one SetWindowTextW.
class PlainTabWindow {
public:
    PlainTabWindow();
    PlainTabWindow(const PlainTabWindow&) = delete;
    PlainTabWindow& operator=(const PlainTabWindow&) = delete;
    ~PlainTabWindow();

    HWND Handle() const { return window; }
    // The box whose leaving writes the amounts, the box after it, and, for a Tab that runs
    // no handler, the button and the box after that.
    HWND FirstField() const { return fields[0]; }
    HWND SecondField() const { return fields[1]; }
    HWND Button() const { return button; }
    HWND LastField() const { return fields[5]; }

    // Dispatches one message as the program's event loop does.
    static void Dispatch(MSG& msg);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void WriteAmounts() const;

    HWND window = nullptr;
    HWND fields[6] = {};
    HWND flag = nullptr;
    HWND button = nullptr;
    HWND statusBar = nullptr;
    HFONT font = nullptr;
};

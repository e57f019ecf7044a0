#pragma once

#include <windows.h>

#include <string_view>

// The hints of one window: a tool tip shown when the pointer rests on a control. A control
// without a hint of its own that passes the pointer to the window (a caption, the bare
// background) shows the window's hint, where the window has one.
// The tool tip learns where the pointer is from the event loop (RelayToHints), not by
// subclassing every hinted control: a subclass would stand in the way of every message the
// control gets, and Wine looks it up in the server each time.
class Hints {
public:
    explicit Hints(HWND window);
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;
    ~Hints();

    // The hint shown over control, which may be the window itself.
    void Add(HWND control, std::wstring_view hint);

    HWND ToolTip() const { return toolTip; }

private:
    HWND window;
    HWND toolTip;
};

// Passes a mouse message taken from the queue to the tool tip of the window it is for, if
// that window has hints; any other message is left alone.
void RelayToHints(const MSG& msg);

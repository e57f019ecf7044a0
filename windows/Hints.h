#pragma once

#include <windows.h>

#include <string_view>

// The hints of one window: a tool tip shown when the pointer rests on a control. A control
// without a hint of its own that passes the pointer to the window (a caption, the bare
// background) shows the window's hint, where the window has one.
class Hints {
public:
    explicit Hints(HWND window);

    // The hint shown over control, which may be the window itself.
    void Add(HWND control, std::wstring_view hint);

    HWND ToolTip() const { return toolTip; }

private:
    HWND window;
    HWND toolTip;
};

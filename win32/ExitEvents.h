#pragma once

#include <windows.h>

#include <functional>
#include <map>

// Exit events for the edit boxes of one window. A box's exit handler runs when the keyboard
// focus passes from it to another control of the same window (Tab, Shift+Tab or a click),
// before that control has the focus. Focus leaving for another window or program, a message
// box opening, or the focus coming back when the window is activated again runs nothing.
// A box entered from another control by the keyboard has its whole text selected, after the
// handler of the box left has written into it; a click places the caret instead.
// The boxes are subclassed by replacing their window procedure, which costs one call per
// message, rather than through the common controls' subclass chain, which Wine looks up in
// the server for every message.
class ExitEvents {
public:
    ExitEvents() = default;
    ExitEvents(const ExitEvents&) = delete;
    ExitEvents& operator=(const ExitEvents&) = delete;
    ~ExitEvents();

    void OnExit(HWND editBox, std::function<void()> handler);

private:
    struct Watched {
        std::function<void()> handler;
        WNDPROC boxProcedure = nullptr;
        bool clicked = false;
    };

    static LRESULT CALLBACK Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Handle(Watched& entry, HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    std::map<HWND, Watched> watched;
};

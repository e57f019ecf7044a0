/*
 * Gives a window one tool tip control, made in the constructor, with which Add then registers
 * controls by their handles.
 */
#include "Hints.h"

#include <commctrl.h>

#include <string>

Hints::Hints(HWND hintedWindow) : window(hintedWindow) {
    toolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Long hints wrap rather than run off the screen.
    SendMessageW(toolTip, TTM_SETMAXTIPWIDTH, 0, 400);
}

void Hints::Add(HWND control, std::wstring_view hint) {
    std::wstring text(hint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The id is a window handle here, not a number, and the tool tip subclasses that window to see
    // its mouse messages, so no message loop has to relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data(); // the tool tip keeps its own copy
    SendMessageW(toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

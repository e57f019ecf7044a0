/*
 * Gives a window one tool tip control and feeds it mouse messages taken from the event loop. The
 * constructor creates the tool tip and enters the pair in a shared list. RelayToHints looks up the
 * top-level window of a message's target there, and the destructor removes the entry.
 */
#include "Hints.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct HintedWindow {
    HWND window;
    HWND toolTip;
};

// The windows with hints, a handful at most.
std::vector<HintedWindow>& HintedWindows() {
    static std::vector<HintedWindow> windows;
    return windows;
}

bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

} // namespace

Hints::Hints(HWND hintedWindow) : window(hintedWindow) {
    toolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    HintedWindows().push_back({window, toolTip});
}

Hints::~Hints() {
    auto& windows = HintedWindows();
    // Only the list entry goes here: the tool tip is a popup owned by the window, and Windows
    // destroys it with its owner.
    std::erase_if(windows, [this](const HintedWindow& hinted) { return hinted.window == window; });
}

void Hints::Add(HWND control, std::wstring_view hint) {
    std::wstring text(hint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tool is the whole control, identified by its handle in uId, so no rectangle is set.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data(); // the tool tip keeps its own copy
    SendMessageW(toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void RelayToHints(const MSG& msg) {
    if (!IsMouseMessage(msg.message) || msg.hwnd == nullptr) {
        return;
    }
    const HWND window = GetAncestor(msg.hwnd, GA_ROOT);
    for (const HintedWindow& hinted : HintedWindows()) {
        if (hinted.window == window) {
            MSG relayed = msg;
            SendMessageW(hinted.toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
            return;
        }
    }
}

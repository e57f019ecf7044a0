#pragma once

#include "RoomyDesign.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

// What the Win32 windows' captions need, measured in the controls themselves as a window
// measures them, and the design's places with room for them.
namespace caption_room {

// The width of the control's text in its font, and where its ink ends: a caption may run
// under its neighbour by the blank after its last character, and no further.
struct TextWidths {
    int extent;
    int ink;
};

inline TextWidths WidthsOf(HWND control) {
    std::wstring text(std::size_t(GetWindowTextLengthW(control)), L'\0');
    text.resize(std::size_t(GetWindowTextW(control, text.data(), int(text.size()) + 1)));
    const HDC dc = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    ABC last{};
    if (!text.empty()) {
        GetCharABCWidthsW(dc, text.back(), text.back(), &last);
    }
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return {int(extent.cx), int(extent.cx) - std::max(0, int(last.abcC))};
}

// The design's places at the scale, moved by the room the window's captions lack.
inline design::RoomyWindow DesignWithRoom(const design::Window& window,
                                          const std::function<HWND(std::string_view)>& control,
                                          int dpi) {
    return design::WithRoom(
        window,
        [&](const design::Control& designed) {
            const ControlKind kind = design::LaidOutKind(designed.kind);
            switch (kind) {
            case ControlKind::Label:
                return WidthsOf(control(designed.name)).ink;
            case ControlKind::GlyphButton:
            case ControlKind::DefaultButton:
                return ButtonWidthFor(kind, WidthsOf(control(designed.name)).extent, dpi);
            default:
                return 0;
            }
        },
        dpi);
}

} // namespace caption_room

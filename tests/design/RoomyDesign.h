#pragma once

#include "RoomForCaptions.h"
#include "WindowDesign.h"

#include <functional>
#include <vector>

// The design's places where the captions are drawn in a font wider than the design's: the
// layout's rule for room (layout/RoomForCaptions.h), applied to the design's own table and to
// the widths the test measures in the window, so that a window is held against the design
// moved by exactly the room its captions lack. With the design's font nothing moves.
namespace design {

constexpr ControlKind LaidOutKind(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return ControlKind::Label;
    case Kind::Edit:
        return ControlKind::Edit;
    case Kind::GlyphButton:
        return ControlKind::GlyphButton;
    case Kind::Button:
        return ControlKind::DefaultButton;
    case Kind::StatusBar:
        return ControlKind::StatusBar;
    case Kind::Panel:
        return ControlKind::Panel;
    case Kind::Image:
        return ControlKind::Image;
    case Kind::Memo:
        return ControlKind::Memo;
    }
    return ControlKind::Edit;
}

struct RoomyWindow {
    // In the design's order, in each control's container, at the scale.
    std::vector<ControlPlace> places;
    int clientWidth;
    int clientHeight;

    ControlPlace PlaceOf(const Window& window, std::string_view name) const {
        return places[std::size_t(&ControlNamed(window, name) - window.controls.data())];
    }
    // Through the controls it sits in.
    ControlPlace PlaceInClient(const Window& window, std::string_view name) const {
        ControlPlace place = PlaceOf(window, name);
        for (std::string_view parent = ControlNamed(window, name).parent; !parent.empty();
             parent = ControlNamed(window, parent).parent) {
            place.left += PlaceOf(window, parent).left;
            place.top += PlaceOf(window, parent).top;
        }
        return place;
    }
};

// neededWidth: what each control's text needs in the window's font at the scale, as the
// front end measures it.
inline RoomyWindow WithRoom(const Window& window,
                            const std::function<int(const Control&)>& neededWidth, int dpi) {
    std::vector<ControlLayout> controls;
    std::vector<int> needs;
    for (const Control& control : window.controls) {
        controls.push_back({control.name, LaidOutKind(control.kind), control.parent, control.left,
                            control.top, control.width, control.height, control.text});
        needs.push_back(neededWidth(control));
    }
    const WindowLayout layout{window.className,
                              window.caption,
                              Placement::AsLaidOut,
                              window.left,
                              window.top,
                              window.clientWidth,
                              window.clientHeight,
                              window.resizable,
                              FontLayout{"", 0},
                              "",
                              controls};
    RoomyLayout roomy = RoomForCaptions(layout, needs, dpi);
    return {std::move(roomy.places), roomy.clientWidth, roomy.clientHeight};
}

} // namespace design

#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

// What a window must look like, as the tests expect it: every control's place and size,
// text, hint, name for assistive technology and tab order. Pixels at 96 pixels per inch,
// texts in UTF-8. Written from the design by hand, never taken from the layout the windows
// are built from: these tables are what that layout is judged against.
namespace design {

enum class Kind {
    Label,       // sizes itself to its caption
    Edit,        // a single-line edit box
    GlyphButton, // a push button with a picture left of its caption
    Button,      // a push button
    StatusBar,   // docked to the bottom edge across the whole width
    Panel,       // a bevelled frame holding other controls
    Image,       // a picture drawn at its own size from the top-left corner, clipped
    Memo,        // a multi-line, read-only text with a vertical scroll bar
};

struct Font {
    std::string_view face;
    int pixelHeight; // the character height
    bool bold = false;
    bool italic = false;
};

inline constexpr int noTabStop = -1;

struct Control {
    std::string_view name;
    Kind kind;
    // The control it sits in, or empty for the window's client area.
    std::string_view parent;
    int left;
    int top;
    int width;
    int height;
    // The caption, or the text the control starts with.
    std::string_view text = {};
    // Shown when the pointer rests on it; empty where it has none of its own.
    std::string_view hint = {};
    // What assistive technology calls it; empty where it is read by its own text.
    std::string_view accessibleName = {};
    // The label whose caption names it, for an edit box.
    std::string_view label = {};
    int tabOrder = noTabStop;
    // Null: the window's font.
    const Font* font = nullptr;
    // What assistive technology reads after the name, where it has no hint.
    std::string_view description = {};
};

struct Window {
    std::string_view className;
    std::string_view caption;
    // Where the outer window first stands on the screen; centred on the screen instead,
    // where it says so.
    bool screenCentred;
    int left;
    int top;
    int clientWidth;
    int clientHeight;
    bool resizable;
    Font font;
    // The control that has the focus when the window is first shown.
    std::string_view firstFocus;
    std::span<const Control> controls;
};

constexpr const Control& ControlNamed(const Window& window, std::string_view name) {
    for (const Control& control : window.controls) {
        if (control.name == name) {
            return control;
        }
    }
    throw std::invalid_argument("the design has no control of that name");
}

// The control's place in the window's client area, through the controls it sits in.
struct Place {
    int left;
    int top;
    int width;
    int height;
};
constexpr Place PlaceInWindow(const Window& window, const Control& control) {
    Place place{control.left, control.top, control.width, control.height};
    for (std::string_view parent = control.parent; !parent.empty();) {
        const Control& holder = ControlNamed(window, parent);
        place.left += holder.left;
        place.top += holder.top;
        parent = holder.parent;
    }
    return place;
}

// The names of the controls that take the focus, in the order Tab walks them.
inline std::vector<std::string_view> TabChain(const Window& window) {
    std::vector<const Control*> stops;
    for (const Control& control : window.controls) {
        if (control.tabOrder != noTabStop) {
            stops.push_back(&control);
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    std::vector<std::string_view> chain;
    for (const Control* control : stops) {
        chain.push_back(control->name);
    }
    return chain;
}

} // namespace design

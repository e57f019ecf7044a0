#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

// How a window and its controls are laid out, as plain data that every front end reads: the
// Qt windows on Linux and the Win32 windows alike, so that the two cannot drift apart.
// Places and sizes are pixels at 96 pixels per inch; texts are UTF-8.

enum class ControlKind {
    Label,         // a static caption that sizes itself to its text
    Edit,          // a single-line edit box
    GlyphButton,   // a push button with a small picture left of its caption
    DefaultButton, // the push button that Enter presses
    StatusBar,     // docked to the bottom edge, one panel, a size grip at its right end
    Panel,         // a bevelled frame that holds other controls
    Image,         // a picture drawn at its own size from the top-left corner, clipped
    Memo,          // a multi-line, read-only text with a vertical scroll bar
};

inline constexpr unsigned windowTextColour = 0xFFFFFFFF;

struct FontLayout {
    std::string_view face;
    int pixelHeight; // the character height, without internal leading
    bool bold = false;
    bool italic = false;
    unsigned rgb = windowTextColour; // 0xRRGGBB, or the system's window-text colour
};

// The font of both windows, and of the program's message boxes and tool tips.
inline constexpr FontLayout formFont{"MS Sans Serif", 11};

inline constexpr int noTabStop = -1;

// What a glyph button shows: a square picture glyphSide pixels wide, its caption glyphSpacing
// pixels right of it. Every button keeps buttonPadding pixels free left and right of what it
// shows.
inline constexpr int glyphSide = 16;
inline constexpr int glyphSpacing = 4;
inline constexpr int buttonPadding = 6;

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    // The control it sits in, or empty for the window's client area.
    std::string_view parent = {};
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The caption, or the text an edit box or memo starts with.
    std::string_view text = {};
    // Shown when the pointer rests on the control, and read to assistive technology as its
    // description. Empty: the control has none of its own.
    std::string_view hint = {};
    // The name assistive technology reads for the control where its own text does not give
    // one (edit boxes take it from the caption in front of them).
    std::string_view accessibleName = {};
    // Read to assistive technology after the name, where the control has no hint to read.
    std::string_view description = {};
    // Null: the window's font.
    const FontLayout* font = nullptr;
    int tabOrder = noTabStop;
};

enum class Placement {
    AsLaidOut,     // left and top below are the outer window's place on the screen
    ScreenCentred, // centred on the screen the first time it is shown
};

struct WindowLayout {
    std::string_view className;
    std::string_view caption;
    Placement placement;
    int left;
    int top;
    int clientWidth;
    int clientHeight;
    bool resizable;
    FontLayout font;
    // The window's own hint, shown over every control without one; empty for none.
    std::string_view hint = {};
    // In the order assistive technology walks them: each caption right before the field it
    // names, and the controls that take the focus in their tab order.
    std::span<const ControlLayout> controls;
};

// The control of the given name. Asking for one the layout lacks is a slip of the program:
// it fails to compile where the answer is needed as a constant, and throws otherwise.
constexpr const ControlLayout& Control(const WindowLayout& window, std::string_view name) {
    for (const ControlLayout& control : window.controls) {
        if (control.name == name) {
            return control;
        }
    }
    throw std::invalid_argument("no control of that name");
}

// The place in the window's list of the control of the given name, which is also the place
// of its window in each front end's list of controls; nothing for a name the layout lacks.
constexpr std::optional<std::size_t> ControlIndex(const WindowLayout& window,
                                                  std::string_view name) {
    for (std::size_t index = 0; index < window.controls.size(); ++index) {
        if (window.controls[index].name == name) {
            return index;
        }
    }
    return std::nullopt;
}

// Whether the controls that take the focus come in the list in their tab order, which is
// what makes the list's order the one a window walks with Tab.
constexpr bool TabOrderFollowsListOrder(std::span<const ControlLayout> controls) {
    int next = 0;
    for (const ControlLayout& control : controls) {
        if (control.tabOrder == noTabStop) {
            continue;
        }
        if (control.tabOrder != next) {
            return false;
        }
        ++next;
    }
    return true;
}

// Whether every edit box comes right after a caption: screen readers name an edit box by the
// text in front of it.
constexpr bool CaptionsComeRightBeforeTheirFields(std::span<const ControlLayout> controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == ControlKind::Edit &&
            (i == 0 || controls[i - 1].kind != ControlKind::Label)) {
            return false;
        }
    }
    return true;
}

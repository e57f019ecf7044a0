#pragma once

#include "LayoutScale.h"
#include "WindowLayout.h"

#include <cstddef>
#include <span>
#include <vector>

// Room for every caption, and every field's text, in the font a window is drawn in: the
// layout places each control at a fixed distance from the window's left edge, and a caption
// in a wider font or a longer language would run under its field, an amount wider than its
// field would be cut. The rule, the same for every front end:
// - A caption's room reaches from its left edge to the next control on its right in its row
//   (the controls beside it, in the same container), or to edgeMargin short of its
//   container's right edge where there is none; what it needs is where its ink ends (its
//   text may end in a blank, which may run under its neighbour: the design's "Monthly:"
//   does). A field's, a button's and a panel's room is its own width.
// - What a caption lacks moves every control whose left edge is at or beyond the end of its
//   room, in every row, so that the columns stay aligned; a field, a button or a panel grows
//   by what it lacks, and moves the columns right of it alike. The moves add up from column
//   to column, left to right, and the container widens by the move at its right edge: the
//   window keeps its shape.
// - Tops, heights and the other widths stay, and nothing becomes narrower than laid out; a
//   caption's place is as wide as its ink, and the front end makes the control as wide as its
//   whole text.
// So whatever fits its room leaves the layout as it is, to the pixel.

struct ControlPlace {
    int left;
    int top;
    int width;
    int height;

    friend bool operator==(const ControlPlace&, const ControlPlace&) = default;
};

struct RoomyLayout {
    // In the layout's order, in the container's coordinates, at the given scale.
    std::vector<ControlPlace> places;
    int clientWidth;
    int clientHeight;
};

// How far a caption with nothing beside it keeps from its container's right edge: clear of a
// panel's bevel and of the window's frame.
inline constexpr int edgeMargin = 4;

// The width a button needs for a caption of the given width, measured at the scale: the
// caption, a glyph button's picture, and the padding either side.
constexpr int ButtonWidthFor(ControlKind kind, int captionWidth, int dpi) {
    const int picture = kind == ControlKind::GlyphButton
                            ? ScaledPixels(glyphSide, dpi) + ScaledPixels(glyphSpacing, dpi)
                            : 0;
    return captionWidth + picture + 2 * ScaledPixels(buttonPadding, dpi);
}

// neededWidths: for each control in the layout's order, the width its text needs in its font
// at the given scale (a caption's up to the end of its ink; a field's text with the field's
// frame and margins; a button's text, picture and padding), measured by the front end; 0
// where it needs none. A panel's need comes from what it holds.
RoomyLayout RoomForCaptions(const WindowLayout& layout, std::span<const int> neededWidths,
                            int dpi = layoutDpi);

// Right to left, every place is mirrored in its container after the room is made: a
// control's left edge stands as far from the container's left edge as its right edge stood
// from the container's right. Windows mirrors a window's coordinates itself; Qt's widgets
// take their places mirrored.
enum class LayoutDirection { LeftToRight, RightToLeft };

constexpr int DirectedLeft(LayoutDirection direction, int containerWidth, int left, int width) {
    return direction == LayoutDirection::RightToLeft ? containerWidth - left - width : left;
}

// The width of the container the control of the given index sits in: its panel's, or the
// client area's.
int ContainerWidth(const WindowLayout& layout, const RoomyLayout& roomy, std::size_t index);

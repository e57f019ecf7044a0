#pragma once

#include "LayoutScale.h"
#include "WindowLayout.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Room for every caption in the font a window is drawn in: the layout places each field at a
// fixed distance from the window's left edge, and a caption in a wider font or a longer
// language would run under it. The rule, the same for every front end:
// - A caption's room reaches from its left edge to the next control on its right in its row
//   (the controls beside it, in the same container), or to edgeMargin short of its
//   container's right edge where there is none; what it needs is where its ink ends (its
//   text may end in a blank, which may run under its neighbour: the design's "Monthly:"
//   does). A button's and a panel's room is its own width.
// - What a caption lacks moves every control whose left edge is at or beyond the end of its
//   room, in every row, so that the columns stay aligned; a button or a panel grows by what
//   it lacks. The moves add up from column to column, left to right, and the container
//   widens by the move at its right edge: the window keeps its shape.
// - Tops, heights and the other widths stay; a caption's place is as wide as its ink, and the
//   front end makes the control as wide as its whole text.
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

namespace room_for_captions {

// Whether the control takes more width when its text needs it, and how.
enum class Growth { None, Caption, Frame };

constexpr Growth GrowthOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return Growth::Caption;
    case ControlKind::GlyphButton:
    case ControlKind::DefaultButton:
    case ControlKind::Panel:
        return Growth::Frame;
    default:
        return Growth::None;
    }
}

// One container's controls: what each lacks, and so how far each column moves.
class Columns {
public:
    // The move of a column at x: the most that the captions and frames ending at or left of
    // it lack, each on top of its own column's move.
    int MoveAt(int x) const {
        int move = 0;
        for (const Push& push : pushes) {
            if (push.from <= x) {
                move = std::max(move, push.move);
            }
        }
        return move;
    }
    void Add(int from, int move) { pushes.push_back({from, move}); }

private:
    struct Push {
        int from;
        int move;
    };
    std::vector<Push> pushes;
};

inline bool SameRow(const ControlPlace& a, const ControlPlace& b) {
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

} // namespace room_for_captions

// neededWidths: for each control in the layout's order, the width its text needs in its font
// at the given scale (a caption's up to the end of its ink; a button's text, picture and
// padding), measured by the front end; 0 where it needs none. A panel's need comes from what it
// holds.
inline RoomyLayout RoomForCaptions(const WindowLayout& layout, std::span<const int> neededWidths,
                                   int dpi = 96) {
    using namespace room_for_captions;
    const std::span<const ControlLayout> controls = layout.controls;
    RoomyLayout result{
        {}, ScaledPixels(layout.clientWidth, dpi), ScaledPixels(layout.clientHeight, dpi)};
    std::vector<ControlPlace>& places = result.places;
    for (const ControlLayout& control : controls) {
        places.push_back({ScaledPixels(control.left, dpi), ScaledPixels(control.top, dpi),
                          ScaledPixels(control.width, dpi), ScaledPixels(control.height, dpi)});
    }
    std::vector<int> needs(controls.size(), 0);
    for (std::size_t i = 0; i < controls.size() && i < neededWidths.size(); ++i) {
        needs[i] = neededWidths[i];
    }

    // A container's own width, and the controls in it, in the layout's order.
    const auto inside = [&](std::string_view container) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].parent == container && controls[i].kind != ControlKind::StatusBar) {
                members.push_back(i);
            }
        }
        return members;
    };
    // Lays out one container, whose width is given, and returns how much wider it grows.
    const auto layOut = [&](const auto& self, std::string_view container, int width) -> int {
        const std::vector<std::size_t> members = inside(container);
        // Panels first, from the inside out: what they hold decides what they need.
        for (std::size_t i : members) {
            if (controls[i].kind == ControlKind::Panel) {
                needs[i] = std::max(needs[i], places[i].width +
                                                  self(self, controls[i].name, places[i].width));
            }
        }
        std::vector<std::size_t> byLeft = members;
        std::stable_sort(byLeft.begin(), byLeft.end(), [&](std::size_t a, std::size_t b) {
            return places[a].left < places[b].left;
        });
        Columns columns;
        std::vector<int> widths(controls.size());
        for (std::size_t i : byLeft) {
            const ControlPlace& place = places[i];
            widths[i] = place.width;
            const Growth growth = GrowthOf(controls[i].kind);
            if (growth == Growth::None) {
                continue;
            }
            int end = place.left + place.width;
            int room = place.width;
            if (growth == Growth::Caption) {
                end = width - ScaledPixels(edgeMargin, dpi);
                for (std::size_t j : members) {
                    if (places[j].left > place.left && SameRow(place, places[j])) {
                        end = std::min(end, places[j].left);
                    }
                }
                room = end - place.left;
                widths[i] = needs[i];
            } else {
                widths[i] = std::max(place.width, needs[i]);
            }
            const int lacking = needs[i] - room;
            if (lacking > 0) {
                columns.Add(end, columns.MoveAt(place.left) + lacking);
            }
        }
        for (std::size_t i : members) {
            places[i].left += columns.MoveAt(places[i].left);
            places[i].width = widths[i];
        }
        return columns.MoveAt(width);
    };
    result.clientWidth += layOut(layOut, std::string_view{}, result.clientWidth);

    // The status bar runs along the bottom edge across the whole width.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == ControlKind::StatusBar) {
            places[i] = {0, result.clientHeight - places[i].height, result.clientWidth,
                         places[i].height};
        }
    }
    return result;
}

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
inline int ContainerWidth(const WindowLayout& layout, const RoomyLayout& roomy, std::size_t index) {
    const std::string_view parent = layout.controls[index].parent;
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (!parent.empty() && layout.controls[i].name == parent) {
            return roomy.places[i].width;
        }
    }
    return roomy.clientWidth;
}

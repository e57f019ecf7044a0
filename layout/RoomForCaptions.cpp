#include "RoomForCaptions.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Whether the control takes more width when its text needs it, and how: a caption into the
// room beside it, a frame by its own width.
enum class Growth { None, Caption, Frame };

Growth GrowthOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return Growth::Caption;
    case ControlKind::Edit:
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
    // The move of a column at x: the most that the controls ending at or left of it lack,
    // each on top of its own column's move.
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

bool SameRow(const ControlPlace& a, const ControlPlace& b) {
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// The work of one layout: the places as they grow, and what each control needs.
struct Room {
    const WindowLayout& layout;
    int dpi;
    std::vector<ControlPlace> places;
    std::vector<int> needs;
};

std::vector<ControlPlace> ScaledPlaces(const WindowLayout& layout, int dpi) {
    std::vector<ControlPlace> places;
    for (const ControlLayout& control : layout.controls) {
        places.push_back({ScaledPixels(control.left, dpi), ScaledPixels(control.top, dpi),
                          ScaledPixels(control.width, dpi), ScaledPixels(control.height, dpi)});
    }
    return places;
}

// The controls in a container, in the layout's order; the status bar has a place of its own.
std::vector<std::size_t> MembersOf(const WindowLayout& layout, std::string_view container) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const ControlLayout& control = layout.controls[i];
        if (control.parent == container && control.kind != ControlKind::StatusBar) {
            members.push_back(i);
        }
    }
    return members;
}

// Where the room of the caption at index ends: at the next control on its right in its row,
// or short of its container's edge.
int CaptionRoomEnd(const Room& room, const std::vector<std::size_t>& members, std::size_t index,
                   int containerWidth) {
    const ControlPlace& place = room.places[index];
    int end = containerWidth - ScaledPixels(edgeMargin, room.dpi);
    for (std::size_t other : members) {
        const ControlPlace& beside = room.places[other];
        if (beside.left > place.left && SameRow(place, beside)) {
            end = std::min(end, beside.left);
        }
    }
    return end;
}

int LayOutContainer(Room& room, std::string_view container, int width);

// A panel needs what the controls it holds need, from the inside out.
void SizePanels(Room& room, const std::vector<std::size_t>& members) {
    for (std::size_t i : members) {
        if (room.layout.controls[i].kind == ControlKind::Panel) {
            const int grown =
                LayOutContainer(room, room.layout.controls[i].name, room.places[i].width);
            room.needs[i] = std::max(room.needs[i], room.places[i].width + grown);
        }
    }
}

// Lays out one container, whose width is given, and returns how much wider it grows.
int LayOutContainer(Room& room, std::string_view container, int width) {
    const std::vector<std::size_t> members = MembersOf(room.layout, container);
    SizePanels(room, members);
    std::vector<std::size_t> byLeft = members;
    std::stable_sort(byLeft.begin(), byLeft.end(), [&](std::size_t a, std::size_t b) {
        return room.places[a].left < room.places[b].left;
    });
    Columns columns;
    std::vector<int> widths(room.places.size());
    for (std::size_t i : byLeft) {
        const ControlPlace& place = room.places[i];
        widths[i] = place.width;
        const Growth growth = GrowthOf(room.layout.controls[i].kind);
        if (growth == Growth::None) {
            continue;
        }
        int end = place.left + place.width;
        if (growth == Growth::Caption) {
            end = CaptionRoomEnd(room, members, i, width);
            widths[i] = room.needs[i];
        } else {
            widths[i] = std::max(place.width, room.needs[i]);
        }
        const int lacking = room.needs[i] - (end - place.left);
        if (lacking > 0) {
            columns.Add(end, columns.MoveAt(place.left) + lacking);
        }
    }
    for (std::size_t i : members) {
        room.places[i].left += columns.MoveAt(room.places[i].left);
        room.places[i].width = widths[i];
    }
    return columns.MoveAt(width);
}

// The status bar runs along the bottom edge across the whole width.
void DockStatusBars(const WindowLayout& layout, RoomyLayout& roomy) {
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (layout.controls[i].kind == ControlKind::StatusBar) {
            ControlPlace& bar = roomy.places[i];
            bar = {0, roomy.clientHeight - bar.height, roomy.clientWidth, bar.height};
        }
    }
}

} // namespace

RoomyLayout RoomForCaptions(const WindowLayout& layout, std::span<const int> neededWidths,
                            int dpi) {
    Room room{layout, dpi, ScaledPlaces(layout, dpi), std::vector<int>(layout.controls.size())};
    std::copy_n(neededWidths.begin(), std::min(neededWidths.size(), room.needs.size()),
                room.needs.begin());
    const int width = ScaledPixels(layout.clientWidth, dpi);
    const int grown = LayOutContainer(room, {}, width);
    RoomyLayout roomy{std::move(room.places), width + grown,
                      ScaledPixels(layout.clientHeight, dpi)};
    DockStatusBars(layout, roomy);
    return roomy;
}

int ContainerWidth(const WindowLayout& layout, const RoomyLayout& roomy, std::size_t index) {
    const std::string_view parent = layout.controls[index].parent;
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (!parent.empty() && layout.controls[i].name == parent) {
            return roomy.places[i].width;
        }
    }
    return roomy.clientWidth;
}

#include "Fonts.h"

#include <QString>

#include <string_view>

namespace {

// The installed faces that take the laid-out faces' widths, so that captions take the room
// the windows were laid out for. A stretch of 0 keeps the stretch of the font around.
struct StandIn {
    std::string_view face;
    const char* family;
    int stretch;
};

constexpr StandIn standIns[] = {
    // Narrowed to 96 %, for the classic 8-point dialog font.
    {"MS Sans Serif", "Liberation Sans", 96},
    // The same widths as Arial.
    {"Arial", "Liberation Sans", 0},
};

} // namespace

QFont LayoutFont(const FontLayout& laidOut) {
    QFont font;
    for (const StandIn& standIn : standIns) {
        if (standIn.face == laidOut.face) {
            font.setFamily(standIn.family);
            if (standIn.stretch != 0) {
                font.setStretch(standIn.stretch);
            }
        }
    }
    font.setPixelSize(laidOut.pixelHeight);
    font.setBold(laidOut.bold);
    font.setItalic(laidOut.italic);
    return font;
}

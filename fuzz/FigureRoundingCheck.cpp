#include "FigureRoundingCheck.h"

#include "Describe.h"
#include "Figure.h"
#include "Require.h"

#include <cmath>

namespace {

// Halfway between the largest Figure, (2 - 2^-39) x 2^126, and 2^127: from here on a
// value rounds out of the Figure range.
const Extended overflowFrom = std::ldexp(2.0L - std::ldexp(1.0L, -40), 126);
// Halfway between 2^-128, the smallest Figure, and the 40-bit value below it: anything
// smaller rounds to a magnitude under 2^-128 and so to zero.
const Extended zeroBelow = std::ldexp(2.0L - std::ldexp(1.0L, -40), -129);

} // namespace

void CheckToFigure(Extended value) {
    Figure figure;
    bool overflowed = false;
    try {
        figure = ToFigure(value);
    } catch (const EOverflow&) {
        overflowed = true;
    }
    const auto describe = [&] { return "value " + Describe(value); };
    const Extended magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude >= overflowFrom) {
        Require(overflowed, "ToFigure raises EOverflow beyond the Figure range", describe);
        return;
    }
    Require(!overflowed, "ToFigure raises EOverflow only beyond the Figure range", describe);
    if (magnitude < zeroBelow) {
        Require(figure == Figure{}, "ToFigure gives six zero bytes below the Figure range",
                describe);
        return;
    }
    Require(figure.bytes[0] != 0, "ToFigure keeps a value inside the Figure range", describe);

    const Extended stored = FromFigure(figure);
    // Exact: the two lie within a factor of two of each other.
    const Extended error = std::fabs(stored - value);
    const Extended halfUnit = std::ldexp(1.0L, std::ilogb(value) - 40);
    const auto describeBoth = [&] {
        return "value " + Describe(value) + ", stored " + Describe(stored);
    };
    Require(std::signbit(stored) == std::signbit(value), "ToFigure keeps the sign", describeBoth);
    Require(error < halfUnit || (error == halfUnit && std::fabs(stored) > magnitude),
            "ToFigure rounds to the nearest Figure, ties away from zero", describeBoth);
}

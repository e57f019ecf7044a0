#include "FigureRoundingCheck.h"

#include "Describe.h"
#include "Figure.h"
#include "Require.h"

#include "BinaryValues.h"
#include "ExtendedBits.h"

namespace {

// Halfway between the largest Figure, (2 - 2^-39) x 2^126, and 2^127: from here on a
// value rounds out of the Figure range.
const Extended overflowFrom = ScaledByTwo(2 - TwoTo(-40), 126);
// Halfway between 2^-128, the smallest Figure, and the 40-bit value below it: anything
// smaller rounds to a magnitude under 2^-128 and so to zero.
const Extended zeroBelow = ScaledByTwo(2 - TwoTo(-40), -129);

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
    const Extended magnitude = Magnitude(value);
    if (IsNaN(value) || IsInfinite(value) || magnitude >= overflowFrom) {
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
    const Extended error = Magnitude(stored - value);
    const Extended halfUnit = TwoTo(Unpack(BitsOf(value)).power - 40);
    const auto describeBoth = [&] {
        return "value " + Describe(value) + ", stored " + Describe(stored);
    };
    Require(BitsOf(stored).negative == BitsOf(value).negative, "ToFigure keeps the sign",
            describeBoth);
    Require(error < halfUnit || (error == halfUnit && Magnitude(stored) > magnitude),
            "ToFigure rounds to the nearest Figure, ties away from zero", describeBoth);
}

/*
 * Scales whole numbers by powers of ten, holding each result against an exact decimal expansion,
 * and measures closeness in units in the last place.
 */
#include "DecimalScaling.h"

#include "BinaryValues.h"
#include "DecimalConversion.h"
#include "ExactExpansion.h"
#include "ExtendedBits.h"
#include "Require.h"

#include <algorithm>
#include <limits>
#include <string>

Extended NearestScaled(Extended wholeNumber, std::int64_t exponent) {
    const Extended nearest = ScaleByPowerOfTen(wholeNumber, exponent);
    DecimalExpansion exact = ExpansionOf(wholeNumber);
    // Shifting the exponent multiplies the expansion by 10^k exactly, leaving its digits alone.
    exact.exponent += static_cast<int>(exponent);
    Require(IsNearestExtended(nearest, exact), "the scaling by 10^k is correctly rounded", [&] {
        return Describe(wholeNumber) + " x 10^" + std::to_string(exponent) + " gave " +
               Describe(nearest);
    });
    return nearest;
}

namespace {

Extended UnitInTheLastPlace(Extended value) {
    // Zero and subnormals take the spacing of the lowest normal power, as the spacing shrinks no
    // further below it.
    const int power = value == 0 ? extendedLowestPower
                                 : std::max(Unpack(BitsOf(value)).power, extendedLowestPower);
    return TwoTo(power - (std::numeric_limits<Extended>::digits - 1));
}

} // namespace

bool WithinTwoUnits(Extended a, Extended b) {
    // Settled first, since infinity minus infinity is NaN and would fail the comparison below.
    if (IsInfinite(a) || IsInfinite(b)) {
        const Extended other = IsInfinite(a) ? b : a;
        const Extended largest = std::numeric_limits<Extended>::max();
        return IsInfinite(other) || other >= largest - 2 * UnitInTheLastPlace(largest);
    }
    const Extended larger = std::max(a, b);
    return Magnitude(a - b) <= 2 * UnitInTheLastPlace(larger);
}

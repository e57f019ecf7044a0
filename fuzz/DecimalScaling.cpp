/*
 * Provides a reference for scaling by powers of ten, and the tolerance for comparing a result with
 * it.
 */
#include "DecimalScaling.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

Extended NearestScaled(Extended wholeNumber, std::int64_t exponent) {
    // The largest finite value has 4933 integer digits.
    std::vector<char> text(LDBL_MAX_10_EXP + 64);
    // A whole number prints exactly with no decimals, so strtold does the only rounding; 12 and -3
    // become "12e-3".
    const int digits = std::snprintf(text.data(), text.size(), "%.0Lf", wholeNumber);
    std::snprintf(text.data() + digits, text.size() - static_cast<std::size_t>(digits), "e%lld",
                  static_cast<long long>(exponent));
    // The process runs in the "C" locale, and strtold rounds correctly in glibc.
    return std::strtold(text.data(), nullptr);
}

namespace {

Extended UnitInTheLastPlace(Extended value) {
    // Subnormals are spaced like the smallest normals, so the power is never taken lower. Zero is
    // handled apart because ilogb gives no usable exponent for it.
    constexpr int lowestNormalPower = LDBL_MIN_EXP - 1;
    const int power =
        value == 0 ? lowestNormalPower : std::max(std::ilogb(value), lowestNormalPower);
    return std::ldexp(1.0L, power - (std::numeric_limits<Extended>::digits - 1));
}

} // namespace

bool WithinTwoUnits(Extended a, Extended b) {
    // Infinities come first because the difference of two is NaN, which would fail the comparison
    // below.
    if (std::isinf(a) || std::isinf(b)) {
        const Extended other = std::isinf(a) ? b : a;
        const Extended largest = std::numeric_limits<Extended>::max();
        return std::isinf(other) || other >= largest - 2 * UnitInTheLastPlace(largest);
    }
    const Extended larger = std::max(a, b);
    return std::fabs(a - b) <= 2 * UnitInTheLastPlace(larger);
}

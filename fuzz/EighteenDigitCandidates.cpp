#include "EighteenDigitCandidates.h"

#include "CLibraryDigits.h"

#include <string>

namespace {

constexpr int keptDigits = 18;

std::string DecimalDigits(UInt128 number) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(number % 10)));
        number /= 10;
    } while (number != 0);
    return digits;
}

} // namespace

std::vector<ExactDecimal> EighteenDigitCandidates(Extended value) {
    const CLibraryReading reading = ReadTo38Digits(value);

    // The magnitude is reading.digits x 10^(exponent - 37), give or take half a unit of the
    // last digit; a candidate c x 10^(exponent - 17) qualifies when it lies within half
    // a unit of its own last digit of that range: 2 |c x 10^20 - digits| <= 10^20 + 1.
    const UInt128 step = WidePowerOfTen(cLibraryDigitCount - keptDigits);
    const UInt128 cut = reading.digits / step;
    std::vector<ExactDecimal> candidates;
    for (UInt128 candidate = cut - 1; candidate <= cut + 1; ++candidate) {
        const UInt128 scaled = candidate * step;
        const UInt128 distance =
            scaled > reading.digits ? scaled - reading.digits : reading.digits - scaled;
        if (2 * distance <= step + 1) {
            candidates.push_back(
                ExactDecimal{DecimalDigits(candidate), keptDigits - 1 - reading.exponent});
        }
    }
    return candidates;
}

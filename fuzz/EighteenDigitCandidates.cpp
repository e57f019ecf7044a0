#include "EighteenDigitCandidates.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

__extension__ using UInt128 = unsigned __int128;

constexpr int referenceDigits = 38; // 10^38 < 2^128
constexpr int keptDigits = 18;

UInt128 PowerOfTen(int exponent) {
    UInt128 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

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
    // d.ddd...e±x, correctly rounded by the C library ("C" locale).
    char text[96];
    std::snprintf(text, sizeof text, "%.*Le", referenceDigits - 1, std::fabs(value));
    UInt128 reference = 0;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.') {
            reference = reference * 10 + static_cast<unsigned>(*at - '0');
        }
    }
    const int exponent = std::atoi(at + 1);

    // The magnitude is reference x 10^(exponent - 37), give or take half a unit of the
    // last digit; a candidate c x 10^(exponent - 17) qualifies when it lies within half
    // a unit of its own last digit of that range: 2 |c x 10^20 - reference| <= 10^20 + 1.
    const UInt128 step = PowerOfTen(referenceDigits - keptDigits);
    const UInt128 cut = reference / step;
    std::vector<ExactDecimal> candidates;
    for (UInt128 candidate = cut - 1; candidate <= cut + 1; ++candidate) {
        const UInt128 scaled = candidate * step;
        const UInt128 distance = scaled > reference ? scaled - reference : reference - scaled;
        if (2 * distance <= step + 1) {
            candidates.push_back(ExactDecimal{DecimalDigits(candidate), keptDigits - 1 - exponent});
        }
    }
    return candidates;
}

#pragma once

#include "Extended.h"

#include <cstdint>

// Conversions between decimal and binary that must not depend on the C library: the
// value is taken exactly, as a big integer ratio, and rounded once.

// The extended value nearest to value x 10^exponent, ties to even. Too large gives
// infinity, too small a subnormal or zero; zero, infinity and NaN come back unchanged.
Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent);

// The extended value nearest to 10^exponent; infinite from 10^4933 on.
Extended PowerOfTen(std::int64_t exponent);

// A magnitude rounded to 18 significant decimal digits, to nearest with ties to even:
// it is digits x 10^(exponent - 18), with 10^17 <= digits < 10^18, so exponent counts
// the digits before the decimal point (0.05 has exponent -1).
struct SignificantDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// value must be finite and normal (not zero, not subnormal); its sign is ignored. Works in
// 128-bit integers where they suffice, which covers the amounts people enter.
SignificantDigits EighteenSignificantDigits(Extended value);

// The same with big integers throughout: slower, and the reference that the quick way
// must agree with.
SignificantDigits EighteenSignificantDigitsExactly(Extended value);

#pragma once

#include "Extended.h"

#include <cstdint>

// Conversions between decimal and binary, each rounded once from the exact value. The
// amounts people enter are worked out in 128-bit integers; the rest in whole numbers of any
// size (BigUnsigned).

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

// value must be finite and not zero; its sign is ignored.
SignificantDigits EighteenSignificantDigits(Extended value);

#pragma once

#include "BigUnsigned.h"
#include "Extended.h"
#include "ExtendedBits.h"

#include <compare>
#include <cstdint>

// The extended value nearest to numerator / denominator x 2^powerOfTwo, ties to even, from
// the exact quotient: one rounding, to a subnormal or to infinity where it lies there.
// denominator must not be zero.
constexpr Extended NearestExtended(bool negative, BigUnsigned numerator, BigUnsigned denominator,
                                   int powerOfTwo) {
    if (numerator.IsZero()) {
        return ExtendedOf({0, 0, negative});
    }
    // numerator x 2^shift / denominator lies in (2^62, 2^64) for this shift, and in
    // [2^63, 2^64) once shifted one more place where it fell short.
    int shift = 63 - numerator.BitLength() + denominator.BitLength();
    if (shift >= 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    BigUnsigned lowestQuotient = denominator;
    lowestQuotient.ShiftLeft(63);
    if (numerator < lowestQuotient) {
        numerator.ShiftLeft(1);
        ++shift;
    }
    const std::uint64_t quotient = DivideToSmallQuotient(numerator, denominator, 64);
    // The rest below the quotient's last place, as rounding reads it.
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    std::uint64_t rest = 0;
    if (!numerator.IsZero()) {
        const std::strong_ordering againstHalf = RemainderAgainstHalf(numerator, denominator);
        rest = againstHalf < 0 ? 1 : againstHalf == 0 ? half : half | 1;
    }
    return ExtendedOf(RoundToExtended(negative, 63 - shift + powerOfTwo, {quotient, rest}));
}

// The extended value nearest to whole x 10^exponent.
constexpr Extended NearestToDecimal(bool negative, BigUnsigned whole, int exponent) {
    BigUnsigned denominator(1);
    if (exponent >= 0) {
        whole.MultiplyByPowerOfFive(exponent);
    } else {
        denominator.MultiplyByPowerOfFive(-exponent);
    }
    return NearestExtended(negative, whole, denominator, exponent);
}

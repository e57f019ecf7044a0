#pragma once

#include "WideUnsigned.h"

#include <bit>
#include <cstdint>

// The fields of a value in the 80-bit extended format: a 64-bit significand whose leading
// bit is stored, a 15-bit exponent biased by 16383 and a sign. A normal value has the
// leading bit set; exponent 0 holds zero and the subnormals, whose weight is that of
// exponent 1; exponent 0x7FFF holds the infinities (significand 2^63) and the NaNs.
struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t biasedExponent = 0;
    bool negative = false;

    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr int extendedBias = 16383;
inline constexpr std::uint16_t extendedSpecialExponent = 0x7FFF;
inline constexpr std::uint64_t extendedLeadingBit = std::uint64_t{1} << 63;
// The bit that tells a quiet NaN from a signalling one.
inline constexpr std::uint64_t extendedQuietBit = std::uint64_t{1} << 62;
// The power of two of the leading bit at exponent 1, the lowest a normal value has.
inline constexpr int extendedLowestPower = 1 - extendedBias;

constexpr ExtendedBits InfinityBits(bool negative) {
    return {extendedLeadingBit, extendedSpecialExponent, negative};
}

// What the x87 answers an invalid operation with (0/0, infinity - infinity, 0 x infinity):
// the "indefinite", a negative quiet NaN.
inline constexpr ExtendedBits defaultNaNBits{extendedLeadingBit | extendedQuietBit,
                                             extendedSpecialExponent, true};

constexpr bool IsSpecial(const ExtendedBits& bits) {
    return bits.biasedExponent == extendedSpecialExponent;
}

constexpr bool IsNaNBits(const ExtendedBits& bits) {
    return IsSpecial(bits) && bits.significand != extendedLeadingBit;
}

constexpr bool IsZeroBits(const ExtendedBits& bits) {
    return bits.biasedExponent == 0 && bits.significand == 0;
}

// Patterns the format has room for but no arithmetic makes, and that the x87 refuses as
// operands: a leading bit missing beside a nonzero exponent (unnormals, pseudo-infinities,
// pseudo-NaNs). A leading bit set beside exponent 0 (a pseudo-denormal) is read as the
// value it stands for.
constexpr bool IsUnsupported(const ExtendedBits& bits) {
    return bits.biasedExponent != 0 && (bits.significand & extendedLeadingBit) == 0;
}

// A finite value with its leading bit where it belongs: what the arithmetic meets almost
// always, and takes a short way for.
constexpr bool IsNormal(const ExtendedBits& bits) {
    return static_cast<std::uint16_t>(bits.biasedExponent - 1) < extendedSpecialExponent - 1 &&
           (bits.significand & extendedLeadingBit) != 0;
}

// A finite nonzero magnitude as significand x 2^(power - 63) with the significand's leading
// bit set; a subnormal's power lies below the lowest normal one.
struct Unpacked {
    std::uint64_t significand = 0;
    int power = 0;
};

// bits must be finite and not zero.
constexpr Unpacked Unpack(const ExtendedBits& bits) {
    if (bits.biasedExponent == 0) {
        const int shift = std::countl_zero(bits.significand);
        return {bits.significand << shift, extendedLowestPower - shift};
    }
    return {bits.significand, bits.biasedExponent - extendedBias};
}

constexpr Unpacked UnpackNormal(const ExtendedBits& bits) {
    return {bits.significand, bits.biasedExponent - extendedBias};
}

// The extended value nearest to (magnitude.high + magnitude.low / 2^64) x 2^(power - 63),
// ties to even, where magnitude.high has its leading bit set. Only whether magnitude.low
// lies below, at or above one half, and whether it is zero, counts. Below the lowest normal
// power the value is rounded once, to the subnormals' fixed places (gradual underflow, as
// the x87 gives it with underflow masked); from 2^16384 on it is infinite.
constexpr ExtendedBits RoundToExtended(bool negative, int power, WideUnsigned magnitude) {
    int biasedExponent = power + extendedBias;
    if (power < extendedLowestPower) {
        magnitude = ShiftRightSticky(magnitude, static_cast<unsigned>(extendedLowestPower - power));
        biasedExponent = 0;
    }
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (magnitude.low > half || (magnitude.low == half && (magnitude.high & 1) != 0)) {
        ++magnitude.high;
        if (magnitude.high == 0) {
            magnitude.high = extendedLeadingBit;
            ++biasedExponent;
        } else if (biasedExponent == 0 && (magnitude.high & extendedLeadingBit) != 0) {
            // A subnormal rounded up to the lowest normal value.
            biasedExponent = 1;
        }
    }
    if (biasedExponent >= extendedSpecialExponent) {
        return InfinityBits(negative);
    }
    return {magnitude.high, static_cast<std::uint16_t>(biasedExponent), negative};
}

#pragma once

// Extended values written by their binary parts, for the tests and the fuzz targets, which
// take no help from the host's floating point.
#include "Extended.h"
#include "ExtendedBits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

// value x 2^power, rounded once where it lands among the subnormals or beyond the largest
// value, as std::ldexp does.
constexpr Extended ScaledByTwo(Extended value, int power) {
    const ExtendedBits bits = BitsOf(value);
    if (IsSpecial(bits) || IsZeroBits(bits)) {
        return value;
    }
    const Unpacked magnitude = Unpack(bits);
    return ExtendedOf(
        RoundToExtended(bits.negative, magnitude.power + power, {magnitude.significand, 0}));
}

constexpr Extended TwoTo(int power) {
    return ScaledByTwo(1, power);
}

// The neighbour of a finite nonzero value one unit in the last place nearer zero.
constexpr Extended NextTowardZero(Extended value) {
    ExtendedBits bits = BitsOf(value);
    if (bits.significand == extendedLeadingBit && bits.biasedExponent > 1) {
        bits.significand = ~std::uint64_t{0};
        --bits.biasedExponent;
    } else {
        --bits.significand;
        if (bits.biasedExponent == 1 && bits.significand < extendedLeadingBit) {
            bits.biasedExponent = 0;
        }
    }
    return ExtendedOf(bits);
}

// A value's fields, as the tests print it.
inline std::string Describe(const Extended& value) {
    const ExtendedBits bits = BitsOf(value);
    char text[40];
    std::snprintf(text, sizeof text, "%c0x%016llXp%d", bits.negative ? '-' : '+',
                  static_cast<unsigned long long>(bits.significand),
                  std::max(int{bits.biasedExponent}, 1) - extendedBias - 63);
    return text;
}

inline void PrintTo(const Extended& value, std::ostream* out) {
    *out << Describe(value);
}

#pragma once

#include "Extended.h"

#include <cstdint>
#include <cstring>

// The fields of an x87 extended value as it lies in memory: the 64-bit significand
// (leading bit stored) in the low eight bytes, then sign and 15-bit biased exponent.
struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t biasedExponent = 0; // 0: zero or subnormal; 0x7FFF: infinity or NaN
    bool negative = false;
};

inline constexpr int extendedBias = 16383;
inline constexpr std::uint16_t extendedSpecialExponent = 0x7FFF;

inline ExtendedBits BitsOf(Extended value) {
    unsigned char raw[10];
    std::memcpy(raw, &value, sizeof raw);
    ExtendedBits bits;
    std::memcpy(&bits.significand, raw, 8);
    const std::uint16_t signAndExponent = static_cast<std::uint16_t>(raw[8] | raw[9] << 8);
    bits.biasedExponent = signAndExponent & 0x7FFF;
    bits.negative = (signAndExponent & 0x8000) != 0;
    return bits;
}

// The inverse of BitsOf; the caller supplies a significand that fits the exponent.
inline Extended ExtendedOf(ExtendedBits bits) {
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &bits.significand, 8);
    const unsigned signAndExponent = bits.biasedExponent | (bits.negative ? 0x8000u : 0u);
    raw[8] = static_cast<unsigned char>(signAndExponent & 0xFF);
    raw[9] = static_cast<unsigned char>(signAndExponent >> 8);
    Extended value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

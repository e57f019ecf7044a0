#pragma once

// The x87 itself, as the judge of the program's own extended arithmetic: on x86-64 a long
// double is the x87's 80-bit format, in memory as the ten bytes of its fields, lowest first.
// Elsewhere there is no oracle, and the tests that need it are skipped.
#if defined(__x86_64__) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define PAYTROVE_HAS_X87 1

#include "ExtendedBits.h"

#include <cstdint>
#include <cstring>

namespace x87 {

inline long double FromBits(const ExtendedBits& bits) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &bits.significand, 8);
    const unsigned signAndExponent = bits.biasedExponent | (bits.negative ? 0x8000u : 0u);
    raw[8] = static_cast<unsigned char>(signAndExponent & 0xFF);
    raw[9] = static_cast<unsigned char>(signAndExponent >> 8);
    long double value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

inline ExtendedBits BitsOf(long double value) {
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &value, sizeof raw);
    ExtendedBits bits;
    std::memcpy(&bits.significand, raw, 8);
    const unsigned signAndExponent = raw[8] | unsigned{raw[9]} << 8;
    bits.biasedExponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFF);
    bits.negative = (signAndExponent & 0x8000) != 0;
    return bits;
}

// A 64-bit significand, rounding to nearest and every exception masked: the word FNINIT
// sets, which a Windows thread does not start with.
inline void UseExtendedPrecision() {
    const std::uint16_t controlWord = 0x037F;
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
}

// Each operation out of line, on operands it cannot see while compiling, so that the
// compiler's own folding never stands in for the hardware.
[[gnu::noinline]] inline ExtendedBits Add(const ExtendedBits& a, const ExtendedBits& b) {
    return BitsOf(FromBits(a) + FromBits(b));
}
[[gnu::noinline]] inline ExtendedBits Subtract(const ExtendedBits& a, const ExtendedBits& b) {
    return BitsOf(FromBits(a) - FromBits(b));
}
[[gnu::noinline]] inline ExtendedBits Multiply(const ExtendedBits& a, const ExtendedBits& b) {
    return BitsOf(FromBits(a) * FromBits(b));
}
[[gnu::noinline]] inline ExtendedBits Divide(const ExtendedBits& a, const ExtendedBits& b) {
    return BitsOf(FromBits(a) / FromBits(b));
}

// -1, 0 or 1, or 2 for unordered.
[[gnu::noinline]] inline int Compare(const ExtendedBits& a, const ExtendedBits& b) {
    const long double x = FromBits(a);
    const long double y = FromBits(b);
    return x < y ? -1 : x > y ? 1 : x == y ? 0 : 2;
}

} // namespace x87

#endif

/*
 * Builds extended values from raw bytes and settles their leading significand bit, with
 * IsCanonical comparing a value against Canonical's result.
 */
#include "ExtendedBytes.h"

#include "ExtendedBits.h"

#include <algorithm>
#include <cstring>

Extended ExtendedFromBytes(const std::uint8_t* data, std::size_t size) {
    // An Extended may be larger than its ten value bytes; the rest stays zero.
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, data, std::min<std::size_t>(size, 10));
    Extended value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

Extended Canonical(Extended value) {
    ExtendedBits bits = BitsOf(value);
    constexpr std::uint64_t leadingBit = std::uint64_t{1} << 63;
    if (bits.biasedExponent == 0) {
        bits.significand &= ~leadingBit;
    } else {
        bits.significand |= leadingBit;
    }
    return ExtendedOf(bits);
}

bool IsCanonical(Extended value) {
    const ExtendedBits original = BitsOf(value);
    const ExtendedBits canonical = BitsOf(Canonical(value));
    // Canonical changes nothing but the significand, and comparing bits also works for NaNs.
    return original.significand == canonical.significand;
}

/*
 * Takes extended values apart into ExtendedBits and puts them together again, working on the bit
 * fields rather than by arithmetic.
 */
#include "ExtendedBytes.h"

#include "ExtendedBits.h"

#include <algorithm>

Extended ExtendedFromBytes(const std::uint8_t* data, std::size_t size) {
    std::uint8_t raw[10] = {};
    std::copy_n(data, std::min<std::size_t>(size, 10), raw);
    ExtendedBits bits;
    for (int i = 7; i >= 0; --i) {
        bits.significand = bits.significand << 8 | raw[i];
    }
    // Bytes 0xFF, 0xBF give 0xBFFF: biased exponent 0x3FFF, negative.
    const unsigned signAndExponent = raw[8] | unsigned{raw[9]} << 8;
    bits.biasedExponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFF);
    bits.negative = (signAndExponent & 0x8000) != 0;
    return ExtendedOf(bits);
}

Extended Canonical(Extended value) {
    ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == 0) {
        bits.significand &= ~extendedLeadingBit;
    } else {
        bits.significand |= extendedLeadingBit;
    }
    return ExtendedOf(bits);
}

bool IsCanonical(Extended value) {
    // The significands are enough, since Canonical leaves exponent and sign alone; comparing the
    // values would fail for every NaN.
    return BitsOf(value).significand == BitsOf(Canonical(value)).significand;
}

#include "Figure.h"

#include "ExtendedBits.h"

namespace {

constexpr int figureBias = 129;
constexpr int figureExponentLimit = 256;
constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 39) - 1;
// The 64-bit significand loses its low 24 bits to make the Figure's 40.
constexpr int droppedBits = 24;

} // namespace

Figure ToFigure(Extended value) {
    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == extendedSpecialExponent) {
        throw EOverflow();
    }
    // Zero, and subnormals, which lie far below the smallest Figure.
    if (bits.biasedExponent == 0) {
        return {};
    }
    int power = bits.biasedExponent - extendedBias;
    std::uint64_t kept = bits.significand >> droppedBits;
    // Only the highest dropped bit counts, so a tie rounds away from zero.
    if ((bits.significand >> (droppedBits - 1) & 1) != 0) {
        ++kept;
        if (kept >> 40 != 0) {
            kept >>= 1;
            ++power;
        }
    }
    const int exponent = power + figureBias;
    if (exponent <= 0) {
        return {};
    }
    if (exponent >= figureExponentLimit) {
        throw EOverflow();
    }
    Figure figure;
    figure.bytes[0] = static_cast<std::uint8_t>(exponent);
    std::uint64_t fraction = kept & fractionMask;
    for (int i = 1; i <= 5; ++i) {
        figure.bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    if (bits.negative) {
        figure.bytes[5] |= 0x80;
    }
    return figure;
}

Extended FromFigure(Figure figure) {
    if (figure.bytes[0] == 0) {
        return 0;
    }
    std::uint64_t fraction = figure.bytes[5] & 0x7F;
    for (int i = 4; i >= 1; --i) {
        fraction = fraction << 8 | figure.bytes[i];
    }
    ExtendedBits bits;
    bits.significand = (std::uint64_t{1} << 39 | fraction) << droppedBits;
    bits.biasedExponent = static_cast<std::uint16_t>(figure.bytes[0] - figureBias + extendedBias);
    bits.negative = (figure.bytes[5] & 0x80) != 0;
    return ExtendedOf(bits);
}

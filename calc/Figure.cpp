#include "Figure.h"

#include "ExtendedBits.h"

#include <bit>
#include <cstring>

namespace {

constexpr int figureBias = 129;
constexpr int figureExponentLimit = 256;
constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 39) - 1;
// The 64-bit significand loses its low 24 bits to make the Figure's 40.
constexpr int droppedBits = 24;

// The six bytes as the low 48 bits of one word, byte 0 lowest: the exponent in bits 0-7,
// the fraction in bits 8-46 and the sign in bit 47. Putting a Figure together in a
// register and storing it once is much faster than storing it byte by byte.
static_assert(std::endian::native == std::endian::little);

std::uint64_t PackedOf(const Figure& figure) {
    std::uint64_t packed = 0;
    std::memcpy(&packed, figure.bytes.data(), figure.bytes.size());
    return packed;
}

Figure FigureOf(std::uint64_t packed) {
    Figure figure;
    std::memcpy(figure.bytes.data(), &packed, figure.bytes.size());
    return figure;
}

// Out of line, so that the common path keeps no registers or stack for the throw.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowOverflow() {
    throw EOverflow();
}

// The packed Figure of a value, 0 for zero. Every path ends in one word, so the Figure is
// put together in a register once rather than stored and reloaded on each path.
std::uint64_t PackedFigureOf(Extended value) {
    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == extendedSpecialExponent) {
        ThrowOverflow();
    }
    // Zero, and subnormals, which lie far below the smallest Figure.
    if (bits.biasedExponent == 0) {
        return 0;
    }
    int power = bits.biasedExponent - extendedBias;
    // Only the highest dropped bit counts, so a tie rounds away from zero. It is added
    // rather than tested: it is set for about half of all values, a branch on it would
    // be mispredicted as often.
    std::uint64_t kept =
        (bits.significand >> droppedBits) + (bits.significand >> (droppedBits - 1) & 1);
    if (kept >> 40 != 0) {
        kept >>= 1;
        ++power;
    }
    const int exponent = power + figureBias;
    if (exponent <= 0) {
        return 0;
    }
    if (exponent >= figureExponentLimit) {
        ThrowOverflow();
    }
    const std::uint64_t sign = bits.negative ? 1 : 0;
    return static_cast<std::uint64_t>(exponent) | (kept & fractionMask) << 8 | sign << 47;
}

} // namespace

Figure ToFigure(Extended value) {
    return FigureOf(PackedFigureOf(value));
}

Extended FromFigure(Figure figure) {
    const std::uint64_t packed = PackedOf(figure);
    const auto exponent = static_cast<int>(packed & 0xFF);
    if (exponent == 0) {
        return 0;
    }
    ExtendedBits bits;
    bits.significand = (std::uint64_t{1} << 39 | (packed >> 8 & fractionMask)) << droppedBits;
    bits.biasedExponent = static_cast<std::uint16_t>(exponent - figureBias + extendedBias);
    bits.negative = (packed >> 47 & 1) != 0;
    return ExtendedOf(bits);
}

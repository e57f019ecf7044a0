#pragma once

#include "Extended.h"
#include "ExtendedBits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

// One stored amount in six bytes: byte 0 is the exponent biased by 129 (0 means zero),
// bytes 1..5 hold the 39 fraction bits after the leading one, lowest byte first, and
// bit 7 of byte 5 is the sign. 40 significant bits, magnitudes 2^-128 to just under 2^127.
struct Figure {
    std::array<std::uint8_t, 6> bytes{};

    friend bool operator==(const Figure&, const Figure&) = default;
};

// Raised when a value does not fit the Figure range.
class EOverflow : public std::overflow_error {
public:
    EOverflow() : std::overflow_error("Floating point overflow") {}
};

// Rounds to 40 significant bits, ties away from zero; below 2^-128 gives zero.
// Throws EOverflow for infinities and NaNs, and for magnitudes that round to 2^127 or more.
inline Figure ToFigure(Extended value);

// Exact.
Extended FromFigure(Figure figure);

// The six bytes read as the low 48 bits of one number, byte 0 lowest: the exponent in bits
// 0-7, the fraction in bits 8-46 and the sign in bit 47. Put together in a register and
// stored once, a Figure is much faster to write than byte by byte; the bytes are shifted
// into their places, so the number is the same in any byte order.
namespace figure_layout {

inline constexpr int bias = 129;
inline constexpr int exponentLimit = 256;
inline constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 39) - 1;
// The 64-bit significand loses its low 24 bits to make the Figure's 40.
inline constexpr int droppedBits = 24;

inline std::uint64_t PackedOf(const Figure& figure) {
    std::uint64_t packed = 0;
    for (std::size_t i = figure.bytes.size(); i-- > 0;) {
        packed = packed << 8 | figure.bytes[i];
    }
    return packed;
}

inline Figure FigureOf(std::uint64_t packed) {
    Figure figure;
    for (std::uint8_t& byte : figure.bytes) {
        byte = static_cast<std::uint8_t>(packed);
        packed >>= 8;
    }
    return figure;
}

// Out of line, so that the common path keeps no registers or stack for the throw.
[[noreturn]] void ThrowFigureOverflow();

// The packed Figure of a value, 0 for zero. Every path ends in one word, so the Figure is
// put together in a register once rather than stored and reloaded on each path.
inline std::uint64_t PackedFigureOf(Extended value) {
    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == extendedSpecialExponent) {
        ThrowFigureOverflow();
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
    const int exponent = power + bias;
    if (exponent <= 0) {
        return 0;
    }
    if (exponent >= exponentLimit) {
        ThrowFigureOverflow();
    }
    const std::uint64_t sign = bits.negative ? 1 : 0;
    return static_cast<std::uint64_t>(exponent) | (kept & fractionMask) << 8 | sign << 47;
}

} // namespace figure_layout

inline Figure ToFigure(Extended value) {
    return figure_layout::FigureOf(figure_layout::PackedFigureOf(value));
}

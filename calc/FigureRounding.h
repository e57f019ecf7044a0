#pragma once

// ToFigure, inline so that the value's bytes are read where the caller has them.

#include "ExtendedBits.h"
#include "Figure.h"
#include "FigureLayout.h"

#include <cstdint>

namespace figure_layout {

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

#pragma once

#include "Figure.h"

#include <bit>
#include <cstdint>
#include <cstring>

// Where a Figure's fields lie once its six bytes are read as the low 48 bits of one word,
// byte 0 lowest: the exponent in bits 0-7, the fraction in bits 8-46 and the sign in bit
// 47. Putting a Figure together in a register and storing it once is much faster than
// storing it byte by byte.
namespace figure_layout {

inline constexpr int bias = 129;
inline constexpr int exponentLimit = 256;
inline constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 39) - 1;
// The 64-bit significand loses its low 24 bits to make the Figure's 40.
inline constexpr int droppedBits = 24;

static_assert(std::endian::native == std::endian::little);

inline std::uint64_t PackedOf(const Figure& figure) {
    std::uint64_t packed = 0;
    std::memcpy(&packed, figure.bytes.data(), figure.bytes.size());
    return packed;
}

inline Figure FigureOf(std::uint64_t packed) {
    Figure figure;
    std::memcpy(figure.bytes.data(), &packed, figure.bytes.size());
    return figure;
}

} // namespace figure_layout

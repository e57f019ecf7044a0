#pragma once

#include "Figure.h"

#include <cstddef>
#include <cstdint>

// A Figure written as its six bytes read as one number, lowest byte first: the sign bit and
// the 39 fraction bits, then, after the ', the exponent byte. 10 is 0x2000000000'84 and -10
// 0xA000000000'84; zero is 0.
constexpr Figure PackedFigure(std::uint64_t packed) {
    Figure figure;
    for (std::size_t i = 0; i < figure.bytes.size(); ++i) {
        figure.bytes[i] = static_cast<std::uint8_t>(packed >> (8 * i));
    }
    return figure;
}

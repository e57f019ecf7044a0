#pragma once

#include "Extended.h"

#include <array>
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
// Throws EOverflow for infinities and for magnitudes that round to 2^127 or more.
// Inline, below: a value passed to a function of its own is stored to the stack once more
// and read back in pieces, which costs as much as the rounding itself.
inline Figure ToFigure(Extended value);

// Exact.
Extended FromFigure(Figure figure);

#include "FigureRounding.h"

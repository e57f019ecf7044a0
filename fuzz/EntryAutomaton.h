#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the entry syntax makes of a text, read by a state table rather than by hand-written
// steps, so that it can check the core's reader.
struct EntryReading {
    // 0 when the text is accepted; otherwise the place, from 1, of the first character
    // after which no accepted text can go on, or the length plus 1 when the text stops
    // where more is needed.
    std::size_t position = 0;
    // The mantissa digits read before the end or the rejection, integer and fraction
    // digits run together.
    std::string mantissaDigits;
    std::int64_t fractionDigits = 0;
    // The exponent with its sign, its magnitude held at exponentLimit at most.
    std::int64_t exponent = 0;
    bool negative = false;
};

inline constexpr std::int64_t exponentLimit = 1'000'000'000'000;

EntryReading ReadEntry(std::string_view text);

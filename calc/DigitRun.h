#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Reading decimal digits eight at a time. Entry texts are short and their digit runs of
// every length, so a loop that stops at the first non-digit mispredicts its exit on
// almost every run; these look at a whole eight-byte word instead.

// The leading digits of eight characters: how many there are (0 to 8) and their value.
struct DigitRun {
    std::uint64_t value = 0;
    unsigned length = 0;
};

// The eight characters of text from `at` on as one word, the first in the lowest byte;
// bytes past the end of the text are zero. No byte outside the text is read.
inline std::uint64_t EightCharsAt(std::string_view text, std::size_t at) {
    const char* const chars = text.data();
    const std::size_t length = text.size();
    std::uint64_t word = 0;
    if (length >= 8) {
        // The last eight characters, shifted down, when fewer than eight remain.
        const std::size_t from = std::min(at, length - 8);
        std::memcpy(&word, chars + from, 8);
        const std::size_t skipped = at - from;
        return skipped >= 8 ? 0 : word >> (8 * skipped);
    }
    if (length >= 4) {
        // Two loads of four that overlap in the middle.
        std::uint32_t head, tail;
        std::memcpy(&head, chars, 4);
        std::memcpy(&tail, chars + length - 4, 4);
        word = head | std::uint64_t{tail} << (8 * (length - 4));
    } else if (length > 0) {
        word = std::uint64_t{static_cast<unsigned char>(chars[0])} |
               std::uint64_t{static_cast<unsigned char>(chars[length / 2])} << (8 * (length / 2)) |
               std::uint64_t{static_cast<unsigned char>(chars[length - 1])} << (8 * (length - 1));
    }
    return at >= 8 ? 0 : word >> (8 * at);
}

// The leading digits of the eight characters in word.
inline DigitRun LeadingDigits(std::uint64_t word) {
    constexpr std::uint64_t highBits = 0x8080'8080'8080'8080;
    constexpr std::uint64_t zeros = 0x3030'3030'3030'3030;
    constexpr std::uint64_t nines = 0x3939'3939'3939'3939;

    // Per byte, without carries between bytes: its high bit is set in isDigit when the
    // byte lies in '0'..'9'. The first character is the lowest byte.
    const std::uint64_t low = word & ~highBits;
    const std::uint64_t atLeastZero = ((low | highBits) - zeros) & highBits;
    const std::uint64_t atMostNine = ((nines | highBits) - low) & highBits;
    const std::uint64_t isDigit = atLeastZero & atMostNine & ~word;
    const auto length = static_cast<unsigned>(std::countr_zero(~isDigit & highBits)) / 8;
    if (length == 0) {
        return {};
    }

    // Digit values in the top `length` bytes, zeros below: the first digit is then the most
    // significant of eight. Pairs, then quads, then all eight are combined by multiplying.
    std::uint64_t digits = (word ^ zeros) << (64 - 8 * length);
    digits = digits * 10 + (digits >> 8);
    constexpr std::uint64_t pairs = 0x0000'00FF'0000'00FF;
    digits = ((digits & pairs) * (100 + (1'000'000ULL << 32)) +
              ((digits >> 16) & pairs) * (1 + (10'000ULL << 32))) >>
             32;
    return {static_cast<std::uint32_t>(digits), length};
}

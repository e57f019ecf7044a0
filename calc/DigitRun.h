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

// The eight characters of a text from any place on, each as one word with the first in the
// lowest byte; bytes past the end of the text are zero. No byte outside the text is read.
// Entry texts are short, so one of at most 15 characters is put together once, in two
// words that every place is shifted out of; a longer one is read in place each time. A
// word means the same in any byte order.
class EightChars {
public:
    explicit EightChars(std::string_view text) : text_(text) {
        const char* const chars = text.data();
        const std::size_t length = text.size();
        if (length > shortLength) {
            return;
        }
        if (length >= 8) {
            // Two loads of eight that overlap in the middle.
            const std::uint64_t last = Load<std::uint64_t>(chars + length - 8);
            const auto shift = static_cast<unsigned>(8 * (length - 8));
            shortLow_ = Load<std::uint64_t>(chars) | last << shift;
            shortHigh_ = shift == 0 ? 0 : last >> (64 - shift);
        } else if (length >= 4) {
            // Two loads of four that overlap in the middle.
            shortLow_ =
                Load<std::uint32_t>(chars) | std::uint64_t{Load<std::uint32_t>(chars + length - 4)}
                                                 << (8 * (length - 4));
        } else if (length > 0) {
            shortLow_ =
                std::uint64_t{static_cast<unsigned char>(chars[0])} |
                std::uint64_t{static_cast<unsigned char>(chars[length / 2])} << (8 * (length / 2)) |
                std::uint64_t{static_cast<unsigned char>(chars[length - 1])} << (8 * (length - 1));
        }
    }

    std::uint64_t At(std::size_t at) const {
        if (text_.size() <= shortLength) {
            if (at >= 8) {
                return shortHigh_ >> (8 * (at - 8));
            }
            return at == 0 ? shortLow_ : shortLow_ >> (8 * at) | shortHigh_ << (64 - 8 * at);
        }
        // The last eight characters, shifted down, when fewer than eight remain.
        const std::size_t from = std::min(at, text_.size() - 8);
        const std::size_t skipped = at - from;
        const auto word = Load<std::uint64_t>(text_.data() + from);
        return skipped >= 8 ? 0 : word >> (8 * skipped);
    }

private:
    // Every place up to the end of such a text lies inside the two words.
    static constexpr std::size_t shortLength = 15;

    // sizeof(T) characters, the first in the lowest byte: one load, its bytes reversed
    // where memory keeps the highest byte first.
    template <typename T> static T Load(const char* chars) {
        T value;
        std::memcpy(&value, chars, sizeof value);
        if constexpr (std::endian::native == std::endian::big) {
            T reversed = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                reversed = static_cast<T>(reversed << 8 | (value >> (8 * i) & 0xFF));
            }
            value = reversed;
        }
        return value;
    }

    std::string_view text_;
    // Characters 0 to 7 and 8 to 15 of a short text.
    std::uint64_t shortLow_ = 0;
    std::uint64_t shortHigh_ = 0;
};

// The leading digits of the eight characters in word.
inline DigitRun LeadingDigits(std::uint64_t word) {
    constexpr std::uint64_t highBits = 0x8080'8080'8080'8080;
    constexpr std::uint64_t zeros = 0x3030'3030'3030'3030;

    // Each byte's distance from '0': a digit's value, and 10 or more (as a byte) for any
    // other character. Adding 0x76 sets the high bit of every byte from 10 to 0x7F, and
    // OR-ing the byte itself that of every byte from 0x80 on. A carry can only leave a
    // byte at or beyond the first non-digit, so the lowest high bit set is that character.
    const std::uint64_t distances = word ^ zeros;
    const std::uint64_t nonDigits = ((distances + 0x7676'7676'7676'7676) | distances) & highBits;
    const auto length = static_cast<unsigned>(std::countr_zero(nonDigits)) / 8;

    // Digit values in the top `length` bytes, zeros below: the first digit is then the most
    // significant of eight. Shifted twice, as no run leaves a 64-bit shift of the word to
    // nothing. Pairs, then quads, then all eight are combined by multiplying.
    const unsigned halfShift = 32 - 4 * length;
    std::uint64_t digits = distances << halfShift << halfShift;
    digits = digits * 10 + (digits >> 8);
    constexpr std::uint64_t pairs = 0x0000'00FF'0000'00FF;
    digits = ((digits & pairs) * (100 + (1'000'000ULL << 32)) +
              ((digits >> 16) & pairs) * (1 + (10'000ULL << 32))) >>
             32;
    return {static_cast<std::uint32_t>(digits), length};
}

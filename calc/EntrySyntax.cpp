#include "EntrySyntax.h"

#include "DecimalConversion.h"
#include "PowerTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Far beyond any exponent that leaves a finite nonzero value, yet small enough that
// subtracting the count of fraction digits cannot overflow.
constexpr std::int64_t exponentCeiling = std::int64_t{1} << 61;

// 10^0 to 10^27, every one exact in extended precision (5^27 needs 63 bits).
constexpr std::int64_t largestExactPowerOfTen = 27;
constexpr auto exactPowersOfTen = PowerTable<Extended, largestExactPowerOfTen + 1>(10);
// The same as divisors, each with its reciprocal: an entry with decimals is divided by one.
template <std::size_t... power> constexpr auto DivisorsOf(std::index_sequence<power...>) {
    return std::array{ExtendedDivisor(exactPowersOfTen[power])...};
}
constexpr auto exactDivisors = DivisorsOf(std::make_index_sequence<largestExactPowerOfTen + 1>());

// One rounded multiplication or division by the nearest extended 10^|k|. A divisor
// beyond the extended range would be infinite and turn every quotient into zero, though
// a long mantissa can still carry the result back into range; there the exact quotient
// is rounded instead.
Extended Scale(Extended value, std::int64_t k) {
    constexpr std::int64_t largestFinitePower = std::numeric_limits<Extended>::max_exponent10;
    if (k < -largestFinitePower) {
        return ScaleByPowerOfTen(value, k);
    }
    const auto power = [](std::int64_t exponent) {
        return exponent <= largestExactPowerOfTen
                   ? exactPowersOfTen[static_cast<std::size_t>(exponent)]
                   : PowerOfTen(exponent);
    };
    if (k > 0) {
        return value * power(k);
    }
    return -k <= largestExactPowerOfTen ? value / exactDivisors[static_cast<std::size_t>(-k)]
                                        : value / PowerOfTen(-k);
}

// The mantissa's value, ten times and plus the next digit, each step rounded. Below 10^18
// every step is exact, so a whole number does the same work faster.
class Mantissa {
public:
    void Add(unsigned digit) {
        // Once rounded, whole_ is beyond the bound, so one comparison tells both.
        if (whole_ < exactBound) {
            whole_ = whole_ * 10 + digit;
            return;
        }
        AddRounded(digit);
    }

    // Known from the whole number: once rounded, the value is 10^18 or more.
    bool IsZero() const { return whole_ == 0; }

    Extended Value() const { return whole_ == rounded ? value_ : Extended(whole_); }

private:
    // Ten times anything below it, plus a digit, stays below 10^18.
    static constexpr std::uint64_t exactBound = 100'000'000'000'000'000;
    // What whole_ holds once value_ has taken over.
    static constexpr std::uint64_t rounded = std::numeric_limits<std::uint64_t>::max();

    // Out of line: only a mantissa of 18 digits or more comes here, and the common path
    // keeps fewer registers without it.
    [[gnu::noinline]] void AddRounded(unsigned digit) {
        if (whole_ != rounded) {
            value_ = Extended(whole_);
            whole_ = rounded;
        }
        // Once infinite it stays infinite, and a pasted text can hold a million digits.
        if (!IsInfinite(value_)) {
            value_ = value_ * 10;
            value_ = value_ + digit;
        }
    }

    std::uint64_t whole_ = 0;
    // Read only once whole_ is `rounded`.
    Extended value_;
};

// Reads the digits of text from `at` on into the mantissa, one at a time, and gives the place
// after them.
std::size_t ReadDigits(std::string_view text, std::size_t at, Mantissa& mantissa) {
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        mantissa.Add(static_cast<unsigned>(text[at] - '0'));
    }
    return at;
}

} // namespace

Entry ParseEntry(std::string_view text) {
    const std::size_t length = text.size();
    // The character at a place, or zero past the end, which no rule of the syntax accepts.
    const auto chars = [text](std::size_t place) {
        return place < text.size() ? text[place] : '\0';
    };
    std::size_t at = 0;
    Mantissa mantissa;
    const auto rejectAt = [&](std::size_t index) { return Entry{mantissa.Value(), index + 1}; };

    while (chars(at) == ' ') {
        ++at;
    }
    bool negative = false;
    if (chars(at) == '+' || chars(at) == '-') {
        negative = chars(at) == '-';
        ++at;
    }
    if (at == length) {
        return rejectAt(at);
    }

    at = ReadDigits(text, at, mantissa);
    std::int64_t fractionDigits = 0;
    if (chars(at) == '.') {
        ++at;
        if (at == length) {
            return rejectAt(at);
        }
        const std::size_t fractionStart = at;
        at = ReadDigits(text, at, mantissa);
        // Counted in 64 bits: a 32-bit size_t cannot hold the ceiling.
        fractionDigits = std::min(static_cast<std::int64_t>(at - fractionStart), exponentCeiling);
    }

    std::int64_t exponent = 0;
    if (chars(at) == 'E' || chars(at) == 'e') {
        ++at;
        bool negativeExponent = false;
        if (chars(at) == '+' || chars(at) == '-') {
            negativeExponent = chars(at) == '-';
            ++at;
        }
        if (!IsDigit(chars(at))) {
            return rejectAt(at);
        }
        for (; IsDigit(chars(at)); ++at) {
            exponent = exponent > exponentCeiling / 10
                           ? exponentCeiling
                           : std::min(exponent * 10 + (chars(at) - '0'), exponentCeiling);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (at < length) {
        return rejectAt(at);
    }

    Extended value = mantissa.Value();
    const std::int64_t k = exponent - fractionDigits;
    // Zero stays zero whatever k is, even where 10^k is infinite.
    if (k != 0 && !mantissa.IsZero()) {
        value = Scale(value, k);
    }
    return Entry{negative ? -value : value, 0};
}

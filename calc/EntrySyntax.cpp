#include "EntrySyntax.h"

#include "ExactArithmetic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Far beyond any exponent that leaves a finite nonzero value, yet small enough that
// subtracting the count of fraction digits cannot overflow.
constexpr std::int64_t exponentCeiling = std::int64_t{1} << 61;

// One rounded multiplication or division by the nearest extended 10^|k|. A divisor
// beyond the extended range would be infinite and turn every quotient into zero, though
// a long mantissa can still carry the result back into range; there the exact quotient
// is rounded instead.
Extended Scale(Extended value, std::int64_t k) {
    constexpr std::int64_t largestFinitePower = std::numeric_limits<Extended>::max_exponent10;
    if (k < -largestFinitePower) {
        return ScaleByPowerOfTen(value, k);
    }
    return k > 0 ? value * PowerOfTen(k) : value / PowerOfTen(-k);
}

} // namespace

Entry ParseEntry(std::string_view text) {
    const std::size_t length = text.size();
    std::size_t at = 0;
    Extended value = 0;
    const auto rejectAt = [&](std::size_t index) { return Entry{value, index + 1}; };
    const auto addDigit = [&](char digit) {
        value = value * 10;
        value = value + (digit - '0');
    };

    while (at < length && text[at] == ' ') {
        ++at;
    }
    bool negative = false;
    if (at < length && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at == length) {
        return rejectAt(at);
    }

    for (; at < length && IsDigit(text[at]); ++at) {
        addDigit(text[at]);
    }
    std::int64_t fractionDigits = 0;
    if (at < length && text[at] == '.') {
        ++at;
        if (at == length) {
            return rejectAt(at);
        }
        for (; at < length && IsDigit(text[at]); ++at) {
            addDigit(text[at]);
            fractionDigits = std::min(fractionDigits + 1, exponentCeiling);
        }
    }

    std::int64_t exponent = 0;
    if (at < length && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < length && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        if (at == length || !IsDigit(text[at])) {
            return rejectAt(at);
        }
        for (; at < length && IsDigit(text[at]); ++at) {
            exponent = exponent > exponentCeiling / 10
                           ? exponentCeiling
                           : std::min(exponent * 10 + (text[at] - '0'), exponentCeiling);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (at < length) {
        return rejectAt(at);
    }

    const std::int64_t k = exponent - fractionDigits;
    if (k != 0 && value != 0) {
        value = Scale(value, k);
    }
    return Entry{negative ? -value : value, 0};
}

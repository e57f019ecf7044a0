/*
 * Parses an amount strictly from left to right: the helpers take what they match off the front of
 * the view, so anything left over at the end makes the text invalid. After an optional minus, an E
 * anywhere selects the exponent form, otherwise the currency form. Both gather the digits into one
 * string without point or commas and let the scale place the point.
 */
#include "PlainAmountReader.h"

#include <cstddef>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits at the front of text, taken off it.
std::string TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    std::string digits(text.substr(0, count));
    text.remove_prefix(count);
    return digits;
}

bool Take(std::string_view& text, char c) {
    if (!text.empty() && text.front() == c) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

std::optional<PlainAmount> ReadExponentForm(std::string_view text, bool negative) {
    constexpr std::size_t mostDigitsAfterThePoint = 17;
    std::string digits = TakeDigits(text);
    if (digits.size() != 1 || digits == "0") {
        return std::nullopt;
    }
    std::size_t afterThePoint = 0;
    if (Take(text, '.')) {
        const std::string rest = TakeDigits(text);
        // A final zero is refused, so "1.50E3" gives nothing while "1.5E3" is read.
        if (rest.empty() || rest.size() > mostDigitsAfterThePoint || rest.back() == '0') {
            return std::nullopt;
        }
        digits += rest;
        afterThePoint = rest.size();
    }
    if (!Take(text, 'E')) {
        return std::nullopt;
    }
    const std::string exponent = TakeDigits(text);
    // At most five digits also keeps std::stoi below from overflowing.
    if (!text.empty() || exponent.empty() || (exponent.size() > 1 && exponent[0] == '0') ||
        exponent.size() > 5) {
        return std::nullopt;
    }
    // "1.25E3" gives digits "125" and scale 2 - 3 = -1, which is 125 x 10 = 1250.
    const int scale = static_cast<int>(afterThePoint) - std::stoi(exponent);
    return PlainAmount{ExactDecimal{digits, scale}, negative, true};
}

std::optional<PlainAmount> ReadCurrencyForm(std::string_view text, bool negative,
                                            int decimalsShown) {
    constexpr std::size_t groupSize = 3;
    std::string digits = TakeDigits(text);
    if (digits.empty() || digits.size() > groupSize || (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    while (Take(text, ',')) {
        const std::string group = TakeDigits(text);
        // A lone "0" cannot lead further groups: "0,123" gives nothing.
        if (group.size() != groupSize || digits == "0") {
            return std::nullopt;
        }
        digits += group;
    }
    if (decimalsShown > 0) {
        if (!Take(text, '.')) {
            return std::nullopt;
        }
        const std::string decimals = TakeDigits(text);
        if (decimals.size() != static_cast<std::size_t>(decimalsShown)) {
            return std::nullopt;
        }
        digits += decimals;
    }
    // With no decimals shown, a point is still here and fails the text.
    if (!text.empty()) {
        return std::nullopt;
    }
    // "1,234.50" with two decimals gives digits "123450" and scale 2.
    return PlainAmount{ExactDecimal{digits, decimalsShown}, negative, false};
}

} // namespace

std::optional<PlainAmount> ReadPlainAmount(std::string_view text, int decimalsShown) {
    const bool negative = Take(text, '-');
    if (text.find('E') != std::string_view::npos) {
        return ReadExponentForm(text, negative);
    }
    return ReadCurrencyForm(text, negative, decimalsShown);
}

#include "ExactDecimal.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The digits of a number at the given scale (which must be at least its own), without
// leading zeros.
std::string DigitsAtScale(const ExactDecimal& number, int scale) {
    std::string digits =
        number.digits + std::string(static_cast<std::size_t>(scale - number.scale), '0');
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "" : digits.substr(first);
}

std::pair<std::string, std::string> Aligned(const ExactDecimal& a, const ExactDecimal& b) {
    const int scale = std::max(a.scale, b.scale);
    return {DigitsAtScale(a, scale), DigitsAtScale(b, scale)};
}

void AddOne(std::string& digits) {
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9') {
        digits[--at] = '0';
    }
    if (at == 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[at - 1];
    }
}

// Splits off the digits below 10^-decimals: the number cut there, and the first digit
// cut off ('0' when nothing is).
std::pair<ExactDecimal, char> Cut(const ExactDecimal& number, int decimals) {
    if (number.scale <= decimals) {
        return {number, '0'};
    }
    const auto dropped = static_cast<std::size_t>(number.scale - decimals);
    std::string digits = number.digits;
    if (digits.size() < dropped + 1) {
        digits.insert(0, dropped + 1 - digits.size(), '0');
    }
    const char firstDropped = digits[digits.size() - dropped];
    digits.resize(digits.size() - dropped);
    return {ExactDecimal{digits, decimals}, firstDropped};
}

} // namespace

bool operator==(const ExactDecimal& a, const ExactDecimal& b) {
    const auto [x, y] = Aligned(a, b);
    return x == y;
}

bool operator<(const ExactDecimal& a, const ExactDecimal& b) {
    const auto [x, y] = Aligned(a, b);
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

ExactDecimal RoundedHalfAway(const ExactDecimal& number, int decimals) {
    auto [rounded, firstDropped] = Cut(number, decimals);
    // Everything cut off is at least half a unit exactly when its first digit is 5 or more.
    if (firstDropped >= '5') {
        AddOne(rounded.digits);
    }
    return rounded;
}

ExactDecimal Truncated(const ExactDecimal& number, int decimals) {
    return Cut(number, decimals).first;
}

std::string ToString(const ExactDecimal& number) {
    return number.digits + "e" + std::to_string(-number.scale);
}

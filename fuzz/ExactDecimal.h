#pragma once

#include <string>

// A decimal number that is not negative, held exactly: the whole number written by
// digits, times 10^-scale. The scale may be negative (trailing zeros left out).
struct ExactDecimal {
    std::string digits = "0";
    int scale = 0;
};

bool operator==(const ExactDecimal& a, const ExactDecimal& b);
bool operator<(const ExactDecimal& a, const ExactDecimal& b);

// Rounded to the given number of decimals, a half going away from zero.
ExactDecimal RoundedHalfAway(const ExactDecimal& number, int decimals);

// Cut to the given number of decimals.
ExactDecimal Truncated(const ExactDecimal& number, int decimals);

std::string ToString(const ExactDecimal& number);

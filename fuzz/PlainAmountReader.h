#pragma once

#include "ExactDecimal.h"

#include <optional>
#include <string_view>

// A currency text written with no symbol, "," between groups, "." as the decimal point
// and "-" in front of a negative amount, read back exactly.
struct PlainAmount {
    ExactDecimal magnitude;
    bool negative = false;
    bool exponentForm = false;
};

// The currency form: -?G(,ddd)*(.d+)? where G is "0" or 1 to 3 digits without a leading
// zero, with exactly the given number of decimals. The exponent form: -?d(.d*d)?En with
// d a digit other than 0, at most 17 digits after the point and n without leading
// zeros. Anything else gives nothing.
std::optional<PlainAmount> ReadPlainAmount(std::string_view text, int decimalsShown);

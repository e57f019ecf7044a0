#pragma once

#include "Extended.h"

#include <cstddef>
#include <string_view>

// The result of reading an entry text. position is 0 when the whole text was accepted;
// otherwise it is the 1-based place of the first character that does not fit, or the
// text's length plus 1 when the text ends too early. A rejected text still has a value:
// the mantissa digits read before the rejection, as one whole number.
struct Entry {
    Extended value = 0;
    std::size_t position = 0;

    bool accepted() const { return position == 0; }
};

// Reads [blanks][sign][digits][.digits][(E|e)[sign]digits]; the decimal point is always ".".
Entry ParseEntry(std::string_view text);

#pragma once

#include "Extended.h"

#include <cstdint>

// wholeNumber x 10^exponent rounded once to the nearest extended value, by the C
// library's own conversions. wholeNumber must be a finite whole number, not negative,
// and |exponent| small enough for a text (a few tens of thousands).
Extended NearestScaled(Extended wholeNumber, std::int64_t exponent);

// Whether two values, neither negative, lie within two units in the last place of the
// larger. An infinity is close only to another one or to the largest finite values.
bool WithinTwoUnits(Extended a, Extended b);

#pragma once

#include "Extended.h"

#include <cstdint>

// wholeNumber x 10^exponent rounded once to the nearest extended value: the core's own
// scaling, shown to be the nearest by the exact decimal expansion of the tests, which
// takes no help from the core's big integers or the C library. wholeNumber must be a finite
// whole number, not negative, and |exponent| at most 10,000.
Extended NearestScaled(Extended wholeNumber, std::int64_t exponent);

// Whether two values, neither negative, lie within two units in the last place of the
// larger. An infinity is close only to another one or to the largest finite values.
bool WithinTwoUnits(Extended a, Extended b);

#pragma once

#include "ExactDecimal.h"
#include "Extended.h"

#include <vector>

// Every number of 18 significant digits that lies within half a unit of its 18th digit
// of the magnitude of value: one, or two when the magnitude is (or is within 10^-38 of
// its size of) a tie. These are the roundings to 18 digits that a currency text may rest
// on. value must be finite and not zero. Worked out from the C library's formatting, to
// 38 digits, independently of the core.
std::vector<ExactDecimal> EighteenDigitCandidates(Extended value);

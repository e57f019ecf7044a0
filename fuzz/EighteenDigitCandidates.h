#pragma once

#include "ExactDecimal.h"
#include "Extended.h"

#include <vector>

// Every number of 18 significant digits that lies within half a unit of its 18th digit
// of the magnitude of value: one, or two when the magnitude is a tie. These are the
// roundings to 18 digits that a currency text may rest on. value must be finite and not
// zero. Worked out from the tests' own exact decimal expansion, independently of the core.
std::vector<ExactDecimal> EighteenDigitCandidates(Extended value);

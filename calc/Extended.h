#pragma once

#include <limits>

// All of Paytrove's arithmetic runs in the x87 80-bit extended format: a 64-bit
// significand, every operation rounded to nearest with ties to even.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Paytrove needs long double to be the 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<Extended>::is_iec559);

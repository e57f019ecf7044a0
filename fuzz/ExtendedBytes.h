#pragma once

#include "Extended.h"

#include <cstddef>
#include <cstdint>

// The extended value whose ten bytes, as the x87 lays them out in memory (the significand
// lowest byte first, then the exponent and sign), are the first ten of data;
// missing bytes are zero. Any pattern comes out, including the unnormals and
// pseudo-denormals that no arithmetic produces.
Extended ExtendedFromBytes(const std::uint8_t* data, std::size_t size);

// The value as arithmetic leaves it: the explicit leading significand bit set exactly
// when the exponent is not zero. Canonical patterns come back unchanged.
Extended Canonical(Extended value);

bool IsCanonical(Extended value);

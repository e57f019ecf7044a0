#pragma once

// The exact decimal value of extended values and of the points halfway between them,
// worked out by the tests themselves in decimal digits, apart from the core's binary
// big integers and from the host's C library: the reference of the decimal conversions.
#include "DecimalConversion.h"
#include "Extended.h"

#include <cstdint>
#include <string>

// digits x 10^exponent; digits has no leading zeros ("0" for zero).
struct DecimalExpansion {
    std::string digits = "0";
    int exponent = 0;
};

// The magnitude of a finite value, exactly.
DecimalExpansion ExpansionOf(Extended value);

// -1, 0 or 1.
int Compare(const DecimalExpansion& a, const DecimalExpansion& b);

// A magnitude rounded to `count` significant digits, ties to even, as digits x
// 10^(exponent - count). It must not be zero.
SignificantDigits RoundedToSignificantDigits(const DecimalExpansion& number, int count = 18);

// Whether candidate is the extended value nearest to number (not negative, ties to even),
// judged against the points halfway to its neighbours; infinity is nearest from halfway
// past the largest value on.
bool IsNearestExtended(Extended candidate, const DecimalExpansion& number);

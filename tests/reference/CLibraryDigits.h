#pragma once

#include "Extended.h"

__extension__ using UInt128 = unsigned __int128;

// The most significant digits that a 128-bit number holds whatever they are: 10^38 < 2^128.
inline constexpr int cLibraryDigitCount = 38;

// The magnitude of a value as the C library writes it to 38 significant digits, correctly
// rounded: digits x 10^(exponent - 37), with 10^37 <= digits < 10^38. The checks of the
// core's decimal conversions rest on it, as a reading made apart from the core.
struct CLibraryReading {
    UInt128 digits = 0;
    int exponent = 0;
};

// value must be finite and not zero; its sign is ignored.
CLibraryReading ReadTo38Digits(Extended value);

UInt128 WidePowerOfTen(int exponent);

/*
 * Has the C library print a value in scientific form and reads it back as a 128-bit whole number
 * with its power of ten.
 */
#include "CLibraryDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

CLibraryReading ReadTo38Digits(Extended value) {
    // d.ddd...e±x, in the "C" locale.
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", cLibraryDigitCount - 1, std::fabs(value));
    CLibraryReading reading;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.') {
            reading.digits = reading.digits * 10 + static_cast<unsigned>(*at - '0');
        }
    }
    reading.exponent = std::atoi(at + 1);
    return reading;
}

UInt128 WidePowerOfTen(int exponent) {
    UInt128 power = 1;
    // An exponent of 38 is the largest whose power fits.
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

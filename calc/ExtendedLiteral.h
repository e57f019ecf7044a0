#pragma once

#include "BigUnsigned.h"
#include "Extended.h"
#include "NearestExtended.h"

// A decimal constant in the extended format, 0.01_ext, converted while compiling by the
// program's own exact arithmetic, to the nearest value with ties to even: the host's
// floating point never sees it. Digits, an optional point and fraction, an optional
// exponent (e or E, with a sign).
consteval Extended operator""_ext(const char* text) {
    BigUnsigned whole;
    int exponent = 0;
    bool inFraction = false;
    const char* at = text;
    for (; *at != '\0' && *at != 'e' && *at != 'E'; ++at) {
        if (*at == '.') {
            inFraction = true;
        } else if (*at != '\'') {
            whole.MultiplyAdd(10, static_cast<std::uint32_t>(*at - '0'));
            exponent -= inFraction ? 1 : 0;
        }
    }
    if (*at != '\0') {
        ++at;
        const bool negativeExponent = *at == '-';
        if (*at == '-' || *at == '+') {
            ++at;
        }
        int written = 0;
        for (; *at != '\0'; ++at) {
            written = written * 10 + (*at - '0');
        }
        exponent += negativeExponent ? -written : written;
    }
    return NearestToDecimal(false, whole, exponent);
}

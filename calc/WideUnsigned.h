#pragma once

#include <bit>
#include <cstdint>

// A 128-bit unsigned number as two 64-bit halves, and the few operations on it that the
// extended arithmetic needs. Plain 64-bit arithmetic only: not every target has a 128-bit
// integer type, and on a 32-bit one the compiler builds the 64-bit steps from 32-bit ones.
struct WideUnsigned {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr bool operator==(const WideUnsigned&, const WideUnsigned&) = default;
};

// a x b, exactly, from four products of 32-bit halves.
constexpr WideUnsigned MultiplyWide(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t halfMask = 0xFFFF'FFFF;
    const std::uint64_t aLow = a & halfMask;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & halfMask;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    // At most three 32-bit numbers, so no carry is lost.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & halfMask) + (highLow & halfMask);
    return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            middle << 32 | (lowLow & halfMask)};
}

constexpr WideUnsigned AddWide(WideUnsigned a, WideUnsigned b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

// a - b, for a >= b.
constexpr WideUnsigned SubtractWide(WideUnsigned a, WideUnsigned b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// 0 <= shift < 128.
constexpr WideUnsigned ShiftLeftWide(WideUnsigned a, unsigned shift) {
    if (shift == 0) {
        return a;
    }
    if (shift >= 64) {
        return {a.low << (shift - 64), 0};
    }
    return {a.high << shift | a.low >> (64 - shift), a.low << shift};
}

// a shifted right, with every bit shifted out ORed into the lowest bit that stays: what
// rounding needs to know of them is only whether any was set. Any shift.
constexpr WideUnsigned ShiftRightSticky(WideUnsigned a, unsigned shift) {
    if (shift == 0) {
        return a;
    }
    if (shift >= 128) {
        return {0, (a.high | a.low) != 0 ? 1u : 0u};
    }
    WideUnsigned shifted;
    bool lost = false;
    if (shift >= 64) {
        const unsigned within = shift - 64;
        lost = a.low != 0 || (within > 0 && a.high << (64 - within) != 0);
        shifted = {0, within > 0 ? a.high >> within : a.high};
    } else {
        lost = a.low << (64 - shift) != 0;
        shifted = {a.high >> shift, a.low >> shift | a.high << (64 - shift)};
    }
    shifted.low |= lost ? 1 : 0;
    return shifted;
}

constexpr int CountLeadingZerosWide(WideUnsigned a) {
    return a.high != 0 ? std::countl_zero(a.high) : 64 + std::countl_zero(a.low);
}

// The quotient and remainder of (high x 2^64 + low) / divisor, for high < divisor: two
// steps of long division in 32-bit digits, each estimated by a 64-bit division and
// corrected (Knuth's algorithm D).
struct WideQuotient {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

constexpr WideQuotient DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    constexpr std::uint64_t digitBase = std::uint64_t{1} << 32;
    constexpr std::uint64_t digitMask = digitBase - 1;
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & digitMask;
    const std::uint64_t top = shift == 0 ? high : high << shift | low >> (64 - shift);
    low <<= shift;

    // One quotient digit of (partial x 2^32 + nextDigit) / divisor, where partial < divisor.
    const auto digit = [&](std::uint64_t partial, std::uint64_t nextDigit) {
        std::uint64_t estimate = partial / divisorHigh;
        std::uint64_t rest = partial - estimate * divisorHigh;
        while (estimate >= digitBase || estimate * divisorLow > (rest << 32 | nextDigit)) {
            --estimate;
            rest += divisorHigh;
            if (rest >= digitBase) {
                break;
            }
        }
        return estimate;
    };
    const std::uint64_t lowHigh = low >> 32;
    const std::uint64_t lowLow = low & digitMask;
    const std::uint64_t quotientHigh = digit(top, lowHigh);
    const std::uint64_t middle = (top << 32 | lowHigh) - quotientHigh * divisor;
    const std::uint64_t quotientLow = digit(middle, lowLow);
    const std::uint64_t remainder = (middle << 32 | lowLow) - quotientLow * divisor;
    return {quotientHigh << 32 | quotientLow, remainder >> shift};
}

// floor((2^128 - 1) / divisor) - 2^64, for a divisor with its top bit set: what lets
// DivideWideByReciprocal divide by it with multiplications alone.
constexpr std::uint64_t ReciprocalOf(std::uint64_t divisor) {
    return DivideWide(~divisor, ~std::uint64_t{0}, divisor).quotient;
}

// DivideWide for a divisor with its top bit set, by its reciprocal: one estimate from a
// product and at most two corrections (Moeller and Granlund, "Improved division by
// invariant integers", 2011).
constexpr WideQuotient DivideWideByReciprocal(std::uint64_t high, std::uint64_t low,
                                              std::uint64_t divisor, std::uint64_t reciprocal) {
    const WideUnsigned estimate = AddWide(MultiplyWide(reciprocal, high), {high + 1, low});
    std::uint64_t quotient = estimate.high;
    std::uint64_t remainder = low - quotient * divisor;
    // Taken about half the time, so masked rather than branched on.
    const std::uint64_t overshot = std::uint64_t{0} - (remainder > estimate.low ? 1u : 0u);
    quotient += overshot;
    remainder += divisor & overshot;
    if (remainder >= divisor) {
        ++quotient;
        remainder -= divisor;
    }
    return {quotient, remainder};
}

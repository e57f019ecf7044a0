#pragma once

#include "ExtendedBits.h"
#include "WideUnsigned.h"

#include <compare>
#include <cstdint>
#include <utility>

// The four operations and the comparison on extended fields, each giving exactly what the
// x87 gives with a 64-bit significand, rounding to nearest and every exception masked:
// one rounding of the exact result, gradual underflow, infinity on overflow and on
// division by zero, and the x87's own NaNs.
namespace extended_operations {

constexpr ExtendedBits Quieted(ExtendedBits bits) {
    bits.significand |= extendedQuietBit;
    return bits;
}

// An operation with a NaN operand gives that NaN, made quiet. Of two, a quiet one wins over
// a signalling one, then the larger significand, then the positive one.
constexpr ExtendedBits PropagatedNaN(const ExtendedBits& a, const ExtendedBits& b) {
    if (!IsNaNBits(b)) {
        return Quieted(a);
    }
    if (!IsNaNBits(a)) {
        return Quieted(b);
    }
    const bool aQuiet = (a.significand & extendedQuietBit) != 0;
    const bool bQuiet = (b.significand & extendedQuietBit) != 0;
    if (aQuiet != bQuiet) {
        return Quieted(aQuiet ? a : b);
    }
    if (a.significand != b.significand) {
        return Quieted(a.significand > b.significand ? a : b);
    }
    return Quieted(a.negative ? b : a);
}

// Whether the operands settle the result without arithmetic; the result is then in out.
constexpr bool RefusedOrNaN(const ExtendedBits& a, const ExtendedBits& b, ExtendedBits& out) {
    if (IsUnsupported(a) || IsUnsupported(b)) {
        out = defaultNaNBits;
        return true;
    }
    if (IsNaNBits(a) || IsNaNBits(b)) {
        out = PropagatedNaN(a, b);
        return true;
    }
    return false;
}

// A finite value written as arithmetic writes it: a pseudo-denormal gets its exponent.
constexpr ExtendedBits Repacked(const ExtendedBits& bits) {
    if (IsZeroBits(bits)) {
        return bits;
    }
    const Unpacked value = Unpack(bits);
    return RoundToExtended(bits.negative, value.power, {value.significand, 0});
}

// The sum of two finite nonzero magnitudes with their signs.
constexpr ExtendedBits AddUnpacked(bool aNegative, Unpacked a, bool bNegative, Unpacked b) {
    Unpacked larger = a;
    Unpacked smaller = b;
    bool negative = aNegative;
    if (larger.power < smaller.power ||
        (larger.power == smaller.power && larger.significand < smaller.significand)) {
        std::swap(larger, smaller);
        negative = bNegative;
    }
    const WideUnsigned top{larger.significand, 0};
    const WideUnsigned aligned = ShiftRightSticky(
        {smaller.significand, 0}, static_cast<unsigned>(larger.power - smaller.power));
    int power = larger.power;
    WideUnsigned sum;
    if (aNegative == bNegative) {
        sum = AddWide(top, aligned);
        if (sum.high < top.high) {
            // The carry out of the top bit comes back in as the new leading bit.
            sum = ShiftRightSticky(sum, 1);
            sum.high |= extendedLeadingBit;
            ++power;
        }
    } else {
        sum = SubtractWide(top, aligned);
        if (sum == WideUnsigned{}) {
            return {};
        }
        // Beyond a shift of one, the smaller operand was shifted by two places or more and
        // the result needs at most one bit back: the sticky bit stays below the rounding.
        const int shift = CountLeadingZerosWide(sum);
        sum = ShiftLeftWide(sum, static_cast<unsigned>(shift));
        power -= shift;
    }
    return RoundToExtended(negative, power, sum);
}

// The sum where an operand is zero, subnormal, infinite, NaN or refused; out of line, so
// that the common path stays short where it is inlined.
[[gnu::noinline]] constexpr ExtendedBits AddOrSubtractOtherwise(const ExtendedBits& a,
                                                                ExtendedBits b, bool subtract) {
    ExtendedBits result;
    if (RefusedOrNaN(a, b, result)) {
        return result;
    }
    b.negative = b.negative != subtract;
    if (IsSpecial(a)) {
        return IsSpecial(b) && a.negative != b.negative ? defaultNaNBits : a;
    }
    if (IsSpecial(b)) {
        return b;
    }
    if (IsZeroBits(a) || IsZeroBits(b)) {
        if (IsZeroBits(a) && IsZeroBits(b)) {
            // A sum of zeros is negative only when both are: rounding to nearest.
            return {0, 0, a.negative && b.negative};
        }
        return Repacked(IsZeroBits(a) ? b : a);
    }
    return AddUnpacked(a.negative, Unpack(a), b.negative, Unpack(b));
}

// a + b with b's sign flipped when subtracting; a NaN operand keeps its own sign.
constexpr ExtendedBits AddOrSubtract(const ExtendedBits& a, const ExtendedBits& b, bool subtract) {
    if (IsNormal(a) && IsNormal(b)) {
        return AddUnpacked(a.negative, UnpackNormal(a), b.negative != subtract, UnpackNormal(b));
    }
    return AddOrSubtractOtherwise(a, b, subtract);
}

// The product of two finite nonzero magnitudes.
constexpr ExtendedBits MultiplyUnpacked(bool negative, Unpacked x, Unpacked y) {
    // The product of two significands lies in [2^126, 2^128).
    WideUnsigned product = MultiplyWide(x.significand, y.significand);
    int power = x.power + y.power;
    if ((product.high & extendedLeadingBit) != 0) {
        ++power;
    } else {
        product = ShiftLeftWide(product, 1);
    }
    return RoundToExtended(negative, power, product);
}

// Multiplication where an operand is zero, subnormal, infinite, NaN or refused; out of line,
// so that the common path stays short where it is inlined.
[[gnu::noinline]] constexpr ExtendedBits MultiplyOtherwise(const ExtendedBits& a,
                                                           const ExtendedBits& b) {
    const bool negative = a.negative != b.negative;
    ExtendedBits result;
    if (RefusedOrNaN(a, b, result)) {
        return result;
    }
    if (IsSpecial(a) || IsSpecial(b)) {
        return IsZeroBits(a) || IsZeroBits(b) ? defaultNaNBits : InfinityBits(negative);
    }
    if (IsZeroBits(a) || IsZeroBits(b)) {
        return {0, 0, negative};
    }
    return MultiplyUnpacked(negative, Unpack(a), Unpack(b));
}

constexpr ExtendedBits Multiply(const ExtendedBits& a, const ExtendedBits& b) {
    if (IsNormal(a) && IsNormal(b)) {
        return MultiplyUnpacked(a.negative != b.negative, UnpackNormal(a), UnpackNormal(b));
    }
    return MultiplyOtherwise(a, b);
}

// The quotient of two finite nonzero magnitudes; reciprocal, when not zero, is
// ReciprocalOf(y.significand).
constexpr ExtendedBits DivideUnpacked(bool negative, Unpacked x, Unpacked y,
                                      std::uint64_t reciprocal) {
    const auto divide = [&](std::uint64_t high, std::uint64_t low) {
        return reciprocal != 0 ? DivideWideByReciprocal(high, low, y.significand, reciprocal)
                               : DivideWide(high, low, y.significand);
    };
    // A quotient of 64 bits with its leading bit set: the dividend goes in one place
    // lower when its significand is the larger (chosen without a branch, as either is as
    // likely).
    const unsigned larger = x.significand >= y.significand ? 1 : 0;
    const int power = x.power - y.power - 1 + static_cast<int>(larger);
    const WideQuotient quotient =
        divide(x.significand >> larger, (x.significand << 63) & (std::uint64_t{0} - larger));
    // The remainder against half the divisor, as rounding reads the bits below the last.
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    std::uint64_t rest = 0;
    if (quotient.remainder != 0) {
        const std::uint64_t otherPart = y.significand - quotient.remainder;
        rest = quotient.remainder < otherPart    ? 1
               : quotient.remainder == otherPart ? half
                                                 : half | 1;
    }
    return RoundToExtended(negative, power, {quotient.quotient, rest});
}

// Division where an operand is zero, subnormal, infinite, NaN or refused; out of line, so
// that the common path stays short where it is inlined.
[[gnu::noinline]] constexpr ExtendedBits
DivideOtherwise(const ExtendedBits& a, const ExtendedBits& b, std::uint64_t reciprocal) {
    const bool negative = a.negative != b.negative;
    ExtendedBits result;
    if (RefusedOrNaN(a, b, result)) {
        return result;
    }
    if (IsSpecial(a)) {
        return IsSpecial(b) ? defaultNaNBits : InfinityBits(negative);
    }
    if (IsSpecial(b)) {
        return {0, 0, negative};
    }
    if (IsZeroBits(b)) {
        return IsZeroBits(a) ? defaultNaNBits : InfinityBits(negative);
    }
    if (IsZeroBits(a)) {
        return {0, 0, negative};
    }
    // A subnormal divisor has no reciprocal of its own significand.
    return DivideUnpacked(negative, Unpack(a), Unpack(b), b.biasedExponent == 0 ? 0 : reciprocal);
}

// a / b; reciprocal, when not zero, is ReciprocalOf(b.significand) for a normal b, worked out
// once for a divisor used again and again. Either way the quotient is the same.
constexpr ExtendedBits Divide(const ExtendedBits& a, const ExtendedBits& b,
                              std::uint64_t reciprocal = 0) {
    if (IsNormal(a) && IsNormal(b)) {
        return DivideUnpacked(a.negative != b.negative, UnpackNormal(a), UnpackNormal(b),
                              reciprocal);
    }
    return DivideOtherwise(a, b, reciprocal);
}

// Ordered by value: zeros of both signs are equal, NaNs and refused patterns unordered.
constexpr std::partial_ordering Compare(const ExtendedBits& a, const ExtendedBits& b) {
    if (IsUnsupported(a) || IsUnsupported(b) || IsNaNBits(a) || IsNaNBits(b)) {
        return std::partial_ordering::unordered;
    }
    const bool aZero = IsZeroBits(a);
    const bool bZero = IsZeroBits(b);
    if (aZero && bZero) {
        return std::partial_ordering::equivalent;
    }
    const bool aNegative = a.negative && !aZero;
    const bool bNegative = b.negative && !bZero;
    if (aNegative != bNegative) {
        return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Magnitudes order as their exponents, then their significands; a pseudo-denormal
    // weighs as exponent 1.
    const auto exponentOf = [](const ExtendedBits& bits) {
        return bits.biasedExponent == 0 && (bits.significand & extendedLeadingBit) != 0
                   ? 1
                   : int{bits.biasedExponent};
    };
    std::partial_ordering magnitude = exponentOf(a) <=> exponentOf(b);
    if (magnitude == 0) {
        magnitude = a.significand <=> b.significand;
    }
    return aNegative ? 0 <=> magnitude : magnitude;
}

} // namespace extended_operations

#include "DecimalConversion.h"

#include "BigUnsigned.h"
#include "ExtendedBits.h"
#include "NearestExtended.h"
#include "PowerTable.h"
#include "WideUnsigned.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <optional>

namespace {

// Beyond this, every finite nonzero value scales out of the extended range:
// 2^-16445 x 10^10000 overflows and (2 - 2^-63) x 2^16383 x 10^-10000 underflows.
constexpr std::int64_t largestUsefulDecimalExponent = 10000;

// The number a finite value's fields stand for, as significand x 2^lowBit with the leading
// bit set: a subnormal has the weight of the lowest normal exponent, and a pattern that no
// arithmetic makes (a significand without its leading bit) is read as the number it holds.
// The significand must not be zero.
struct BinaryMagnitude {
    std::uint64_t significand = 0;
    int lowBit = 0;
};

BinaryMagnitude MagnitudeOf(const ExtendedBits& bits) {
    const int lowBit = std::max<int>(bits.biasedExponent, 1) - extendedBias - 63;
    const int shift = std::countl_zero(bits.significand);
    return {bits.significand << shift, lowBit - shift};
}

} // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent) {
    const ExtendedBits bits = BitsOf(value);
    if (IsSpecial(bits) || bits.significand == 0 || exponent == 0) {
        return value;
    }
    if (exponent < -largestUsefulDecimalExponent) {
        return ExtendedOf({0, 0, bits.negative});
    }
    if (exponent > largestUsefulDecimalExponent) {
        return ExtendedOf(InfinityBits(bits.negative));
    }
    const BinaryMagnitude magnitude = MagnitudeOf(bits);
    const auto decimalExponent = static_cast<int>(exponent);
    BigUnsigned numerator(magnitude.significand);
    BigUnsigned denominator(1);
    if (decimalExponent >= 0) {
        numerator.MultiplyByPowerOfFive(decimalExponent);
    } else {
        denominator.MultiplyByPowerOfFive(-decimalExponent);
    }
    return NearestExtended(bits.negative, numerator, denominator,
                           magnitude.lowBit + decimalExponent);
}

Extended PowerOfTen(std::int64_t exponent) {
    return ScaleByPowerOfTen(1, exponent);
}

namespace {

constexpr std::uint64_t pow10_17 = 100'000'000'000'000'000;
constexpr std::uint64_t pow10_18 = 1'000'000'000'000'000'000;

// 5^0 to 5^27: the powers of five that fit 63 bits, so that a significand times one of
// them fits 128.
constexpr int largestSmallPowerOfFive = 27;
constexpr auto smallPowersOfFive = PowerTable<std::uint64_t, largestSmallPowerOfFive + 1>(5);

// The whole part of value x 10^scale, when it fits 64 bits, and how the dropped rest
// compares with one half.
struct ScaledParts {
    std::optional<std::uint64_t> whole;
    std::strong_ordering restAgainstHalf = std::strong_ordering::equal;
};

// significand x 5^scale x 2^shift in 128 bits, when it fits there; the amounts people
// enter almost always do.
std::optional<ScaledParts> ScaleInWideInteger(std::uint64_t significand, int scale, int shift) {
    if (scale < 0 || scale > largestSmallPowerOfFive || shift >= 0 || shift <= -128) {
        return std::nullopt;
    }
    const WideUnsigned product =
        MultiplyWide(significand, smallPowersOfFive[static_cast<std::size_t>(scale)]);
    const auto dropped = static_cast<unsigned>(-shift);
    // The dropped bits at the top of a word of their own, the half's bit highest.
    const WideUnsigned rest = ShiftLeftWide(product, 128 - dropped);
    const std::strong_ordering againstHalf =
        rest.high != extendedLeadingBit ? rest.high <=> extendedLeadingBit : rest.low <=> 0u;
    const WideUnsigned whole =
        dropped >= 64 ? WideUnsigned{0, product.high >> (dropped - 64)}
                      : WideUnsigned{product.high >> dropped,
                                     product.low >> dropped | product.high << (64 - dropped)};
    if (whole.high != 0) {
        return ScaledParts{std::nullopt, againstHalf};
    }
    return ScaledParts{whole.low, againstHalf};
}

// The same for any scale, in whole numbers of any size.
ScaledParts ScaleInBigInteger(std::uint64_t significand, int scale, int shift) {
    BigUnsigned numerator(significand);
    BigUnsigned denominator(1);
    if (scale >= 0) {
        numerator.MultiplyByPowerOfFive(scale);
    } else {
        denominator.MultiplyByPowerOfFive(-scale);
    }
    if (shift >= 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    // The scale is chosen so that the whole part lies below 2 x 10^18 < 2^61.
    const std::uint64_t whole = DivideToSmallQuotient(numerator, denominator, 61);
    return {whole, numerator.IsZero() ? std::strong_ordering::less
                                      : RemainderAgainstHalf(numerator, denominator)};
}

} // namespace

SignificantDigits EighteenSignificantDigits(Extended value) {
    const ExtendedBits bits = BitsOf(value);
    if (bits.significand == 0) {
        // A zero significand beside a nonzero exponent, which no arithmetic makes: no digits.
        const std::int64_t power = std::max<int>(bits.biasedExponent, 1) - extendedBias;
        return {0, static_cast<int>((power * 1'292'913'986) >> 32) + 1};
    }
    const BinaryMagnitude magnitude = MagnitudeOf(bits);
    const std::int64_t power = magnitude.lowBit + 63;
    // floor(power x log10 2) + 1, with a constant that gives the exact floor over the whole
    // extended range, subnormals included; as value lies in [2^power, 2^(power + 1)), this
    // is the count of its integer digits or one less.
    int exponent = static_cast<int>((power * 1'292'913'986) >> 32) + 1;
    for (;;) {
        // digits = value x 10^(18 - exponent) = significand x 5^scale x 2^(lowBit + scale).
        const int scale = 18 - exponent;
        const int shift = magnitude.lowBit + scale;
        const ScaledParts parts = ScaleInWideInteger(magnitude.significand, scale, shift)
                                      .value_or(ScaledParts{std::nullopt});
        const ScaledParts exact =
            parts.whole ? parts : ScaleInBigInteger(magnitude.significand, scale, shift);
        if (*exact.whole >= pow10_18) {
            ++exponent;
            continue;
        }
        std::uint64_t digits = *exact.whole;
        if (exact.restAgainstHalf > 0 || (exact.restAgainstHalf == 0 && (digits & 1) != 0)) {
            ++digits;
        }
        if (digits == pow10_18) {
            digits = pow10_17;
            ++exponent;
        }
        return {digits, exponent};
    }
}

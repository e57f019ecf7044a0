#include "ExactArithmetic.h"

#include "ExtendedBits.h"
#include "PowerTable.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr int significandBits = 64;

// Beyond this, every finite nonzero value scales out of the extended range:
// 2^-16445 x 10^10000 overflows and (2 - 2^-63) x 2^16383 x 10^-10000 underflows.
constexpr std::int64_t largestUsefulDecimalExponent = 10000;

// The extended value nearest to the whole number `digits` x 10^exponent. strtold rounds
// correctly, to subnormals and infinity too, and a text without a decimal point reads
// the same in every locale (std::from_chars would not hand back a subnormal).
Extended NearestValue(std::string digits, std::int64_t exponent) {
    char exponentText[24] = {'e'};
    char* const end =
        std::to_chars(exponentText + 1, exponentText + sizeof exponentText, exponent).ptr;
    digits.append(exponentText, end);
    return std::strtold(digits.c_str(), nullptr);
}

} // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent) {
    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == extendedSpecialExponent || bits.significand == 0 || exponent == 0) {
        return value;
    }
    Extended scaled = std::numeric_limits<Extended>::infinity();
    if (exponent < -largestUsefulDecimalExponent) {
        scaled = 0;
    } else if (exponent <= largestUsefulDecimalExponent) {
        // value = significand x 2^lowBit; a subnormal has the exponent of the smallest
        // normal. Rebuilt from these fields, a pattern that no arithmetic makes (a
        // significand without its leading bit) is read as the number they stand for.
        const int lowBit =
            std::max<int>(bits.biasedExponent, 1) - extendedBias - (significandBits - 1);
        const Extended magnitude = std::ldexp(static_cast<Extended>(bits.significand), lowBit);
        // Below the point its bits need as many decimals, which written without the point
        // make the whole number value x 10^decimals.
        const int decimals = std::max(-lowBit - std::countr_zero(bits.significand), 0);
        // The largest finite value has 4933 whole digits, the smallest subnormal 16445
        // decimals.
        std::string digits(std::numeric_limits<Extended>::max_exponent10 + 2 + decimals, '\0');
        const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                              magnitude, std::chars_format::fixed, decimals)
                                    .ptr;
        digits.resize(static_cast<std::size_t>(end - digits.data()));
        // On Windows the C run-time writes these digits, with the decimal point of the
        // process locale.
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        scaled = NearestValue(std::move(digits), exponent - decimals);
    }
    return bits.negative ? -scaled : scaled;
}

Extended PowerOfTen(std::int64_t exponent) {
    return NearestValue(
        "1", std::clamp(exponent, -largestUsefulDecimalExponent, largestUsefulDecimalExponent));
}

namespace {

constexpr std::uint64_t pow10_17 = 100'000'000'000'000'000;
constexpr std::uint64_t pow10_18 = 1'000'000'000'000'000'000;

__extension__ using UInt128 = unsigned __int128;

// 5^0 to 5^27: the powers of five that fit 63 bits, so that a significand times one of
// them fits 128.
constexpr int largestSmallPowerOfFive = 27;
constexpr auto smallPowersOfFive = PowerTable<std::uint64_t, largestSmallPowerOfFive + 1>(5);

// The whole part of value x 10^scale and how the dropped rest compares with one half.
struct ScaledParts {
    UInt128 whole = 0;
    std::strong_ordering restAgainstHalf = std::strong_ordering::equal;
};

// significand x 5^scale x 2^shift in 128 bits, when it fits there; the amounts people
// enter almost always do.
std::optional<ScaledParts> ScaleInWideInteger(std::uint64_t significand, std::int64_t scale,
                                              std::int64_t shift) {
    if (scale < 0 || scale > largestSmallPowerOfFive || shift >= 0 || shift <= -128) {
        return std::nullopt;
    }
    const UInt128 product =
        UInt128{significand} * smallPowersOfFive[static_cast<std::size_t>(scale)];
    const auto dropped = static_cast<unsigned>(-shift);
    const UInt128 whole = product >> dropped;
    const UInt128 rest = product - (whole << dropped);
    return ScaledParts{whole, rest <=> UInt128{1} << (dropped - 1)};
}

// The digits as std::to_chars writes them, "d.ddddddddddddddddde±x", rounded to nearest
// with ties to even from the exact value. On Windows the C run-time writes them, with the
// decimal point of the process locale.
SignificantDigits DigitsFromText(Extended magnitude) {
    char text[32];
    const char* const end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17).ptr;
    std::uint64_t digits = 0;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at >= '0' && *at <= '9') {
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        }
    }
    ++at;
    if (*at == '+') {
        ++at;
    }
    int exponent = 0;
    std::from_chars(at, end, exponent);
    return {digits, exponent + 1};
}

} // namespace

SignificantDigits EighteenSignificantDigits(Extended value) {
    const ExtendedBits bits = BitsOf(value);
    const std::int64_t power = std::int64_t{bits.biasedExponent} - extendedBias;
    const std::int64_t lowBit = power - (significandBits - 1);
    // floor(power x log10 2) + 1, with a constant that gives the exact floor over the whole
    // extended range; as value lies in [2^power, 2^(power + 1)), this is the count of its
    // integer digits or one less.
    int exponent = static_cast<int>((power * 1'292'913'986) >> 32) + 1;
    for (;;) {
        // digits = value x 10^(18 - exponent) = significand x 5^scale x 2^(lowBit + scale).
        const std::int64_t scale = 18 - exponent;
        const std::optional<ScaledParts> parts =
            ScaleInWideInteger(bits.significand, scale, lowBit + scale);
        if (!parts) {
            // The number the fields stand for: a canonical value's magnitude, and for an
            // unnormal pattern, which no arithmetic makes, a number that is not taken for NaN.
            return DigitsFromText(
                std::ldexp(static_cast<Extended>(bits.significand), static_cast<int>(lowBit)));
        }
        if (parts->whole >= pow10_18) {
            ++exponent;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(parts->whole);
        if (parts->restAgainstHalf > 0 || (parts->restAgainstHalf == 0 && (digits & 1) != 0)) {
            ++digits;
        }
        if (digits == pow10_18) {
            digits = pow10_17;
            ++exponent;
        }
        return {digits, exponent};
    }
}

#include "ExactArithmetic.h"

#include "ExtendedBits.h"
#include "PowerTable.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// An unsigned integer of any size, only as capable as the conversions need: powers of
// five, shifts and the subtractions of long division. Limbs are stored lowest first
// with no leading zero limb, so zero has none.
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value) {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    void MultiplyByPowerOfFive(std::uint64_t exponent) {
        // 5^13 is the largest power of five that fits a limb.
        static constexpr std::uint32_t smallPowers[14] = {
            1,     5,      25,      125,     625,      3125,      15625,
            78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
        for (; exponent >= 13; exponent -= 13) {
            MultiplyBy(smallPowers[13]);
        }
        MultiplyBy(smallPowers[exponent]);
    }

    bool IsZero() const { return limbs_.empty(); }

    std::int64_t BitLength() const {
        if (limbs_.empty()) {
            return 0;
        }
        std::int64_t length = static_cast<std::int64_t>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) {
            ++length;
        }
        return length;
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
        Trim();
    }

    void ShiftLeft(std::int64_t bits) {
        if (limbs_.empty() || bits == 0) {
            return;
        }
        const auto wholeLimbs = static_cast<std::size_t>(bits / 32);
        const auto rest = static_cast<unsigned>(bits % 32);
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t shifted = (limb << rest) | carry;
                carry = limb >> (32 - rest);
                limb = shifted;
            }
            if (carry != 0) {
                limbs_.push_back(carry);
            }
        }
        limbs_.insert(limbs_.begin(), wholeLimbs, 0);
    }

    void ShiftRightOne() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
            limbs_[i] = (limbs_[i] >> 1) | (next << 31);
        }
        Trim();
    }

    // Requires *this >= smaller.
    void Subtract(const BigUnsigned& smaller) {
        std::uint32_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t subtrahend =
                std::uint64_t{i < smaller.limbs_.size() ? smaller.limbs_[i] : 0} + borrow;
            borrow = limbs_[i] < subtrahend ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
        }
        Trim();
    }

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() <=> b.limbs_.size();
        }
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] <=> b.limbs_[i];
            }
        }
        return std::strong_ordering::equal;
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

constexpr int significandBits = 64;
constexpr std::int64_t highestExponent = extendedBias;
constexpr std::int64_t lowestNormalExponent = 1 - extendedBias;
constexpr std::int64_t lowestSubnormalExponent = lowestNormalExponent - (significandBits - 1);

Extended Infinity(bool negative) {
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    return negative ? -infinity : infinity;
}

// The extended value nearest to numerator / denominator x 2^binaryExponent, ties to
// even; the precision shrinks below the normal range as it does in hardware, so a
// subnormal result is rounded only once.
Extended RoundQuotient(BigUnsigned numerator, BigUnsigned denominator, std::int64_t binaryExponent,
                       bool negative) {
    const std::int64_t numeratorBits = numerator.BitLength();
    const std::int64_t denominatorBits = denominator.BitLength();
    if (numeratorBits < denominatorBits) {
        numerator.ShiftLeft(denominatorBits - numeratorBits);
        binaryExponent -= denominatorBits - numeratorBits;
    } else {
        denominator.ShiftLeft(numeratorBits - denominatorBits);
        binaryExponent += numeratorBits - denominatorBits;
    }
    if (numerator < denominator) {
        numerator.ShiftLeft(1);
        --binaryExponent;
    }
    // Now the quotient lies in [1, 2) and binaryExponent is the result's power of two.
    if (binaryExponent > highestExponent) {
        return Infinity(negative);
    }
    const std::int64_t precision = binaryExponent >= lowestNormalExponent
                                       ? significandBits
                                       : binaryExponent - lowestSubnormalExponent + 1;
    if (precision < 0) {
        return negative ? -0.0L : 0.0L;
    }

    std::uint64_t kept = 0;
    for (std::int64_t bit = 0; bit < precision; ++bit) {
        kept <<= 1;
        if (numerator >= denominator) {
            numerator.Subtract(denominator);
            kept |= 1;
        }
        numerator.ShiftLeft(1);
    }
    const bool roundBit = numerator >= denominator;
    if (roundBit) {
        numerator.Subtract(denominator);
    }
    if (roundBit && (!numerator.IsZero() || (kept & 1) != 0)) {
        ++kept;
        if (precision == significandBits && kept == 0) {
            kept = std::uint64_t{1} << 63;
            if (++binaryExponent > highestExponent) {
                return Infinity(negative);
            }
        }
    }

    ExtendedBits bits;
    bits.significand = kept;
    bits.negative = negative;
    if (precision == significandBits) {
        bits.biasedExponent = static_cast<std::uint16_t>(binaryExponent + extendedBias);
    } else {
        // A subnormal that rounded up to 2^-16382 is the smallest normal number.
        bits.biasedExponent = (kept >> 63) != 0 ? 1 : 0;
    }
    return ExtendedOf(bits);
}

// floor(numerator / denominator), leaving the remainder in numerator. The quotient must
// be below 2^64.
std::uint64_t DivideWithSmallQuotient(BigUnsigned& numerator, BigUnsigned denominator) {
    if (numerator < denominator) {
        return 0;
    }
    const std::int64_t shift = numerator.BitLength() - denominator.BitLength();
    denominator.ShiftLeft(shift);
    std::uint64_t quotient = 0;
    for (std::int64_t bit = shift; bit >= 0; --bit) {
        quotient <<= 1;
        if (numerator >= denominator) {
            numerator.Subtract(denominator);
            quotient |= 1;
        }
        denominator.ShiftRightOne();
    }
    return quotient;
}

// Beyond this, every finite nonzero value scales out of the extended range:
// 2^-16445 x 10^10000 overflows and (2 - 2^-63) x 2^16383 x 10^-10000 underflows.
constexpr std::int64_t largestUsefulDecimalExponent = 10000;

constexpr std::uint64_t pow10_17 = 100'000'000'000'000'000;
constexpr std::uint64_t pow10_18 = 1'000'000'000'000'000'000;

__extension__ using UInt128 = unsigned __int128;

// 5^0 to 5^27: the powers of five that fit 63 bits, so that a significand times one of
// them fits 128.
constexpr int largestSmallPowerOfFive = 27;
constexpr auto smallPowersOfFive = PowerTable<std::uint64_t, largestSmallPowerOfFive + 1>(5);

// significand x 5^exponent as the ratio numerator / denominator: the power of five goes
// above the line when exponent is positive and below it otherwise.
struct Ratio {
    BigUnsigned numerator;
    BigUnsigned denominator;
};

Ratio TimesPowerOfFive(std::uint64_t significand, std::int64_t exponent) {
    Ratio ratio{BigUnsigned(significand), BigUnsigned(1)};
    if (exponent > 0) {
        ratio.numerator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(exponent));
    } else {
        ratio.denominator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-exponent));
    }
    return ratio;
}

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

// The same with exact big integers, for any scale and shift.
ScaledParts ScaleExactly(std::uint64_t significand, std::int64_t scale, std::int64_t shift) {
    auto [numerator, denominator] = TimesPowerOfFive(significand, scale);
    if (shift > 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    // The whole part is below 2^64 for every scale the digit search asks for.
    const std::uint64_t whole = DivideWithSmallQuotient(numerator, denominator);
    numerator.ShiftLeft(1);
    return ScaledParts{whole, numerator <=> denominator};
}

} // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent) {
    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == extendedSpecialExponent || bits.significand == 0 || exponent == 0) {
        return value;
    }
    if (exponent > largestUsefulDecimalExponent) {
        return Infinity(bits.negative);
    }
    if (exponent < -largestUsefulDecimalExponent) {
        return bits.negative ? -0.0L : 0.0L;
    }
    // value = significand x 2^lowBit; a subnormal has the exponent of the smallest normal.
    const std::int64_t lowBit =
        std::max<std::int64_t>(bits.biasedExponent, 1) - extendedBias - (significandBits - 1);
    // 10^exponent = 5^exponent x 2^exponent; the power of two goes into the exponent.
    Ratio ratio = TimesPowerOfFive(bits.significand, exponent);
    return RoundQuotient(std::move(ratio.numerator), std::move(ratio.denominator),
                         lowBit + exponent, bits.negative);
}

Extended PowerOfTen(std::int64_t exponent) {
    return ScaleByPowerOfTen(1.0L, exponent);
}

namespace {

SignificantDigits DigitsOf(Extended value, bool inWideIntegers) {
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
        const std::int64_t shift = lowBit + scale;
        const std::optional<ScaledParts> quick =
            inWideIntegers ? ScaleInWideInteger(bits.significand, scale, shift) : std::nullopt;
        const ScaledParts parts = quick ? *quick : ScaleExactly(bits.significand, scale, shift);
        if (parts.whole >= pow10_18) {
            ++exponent;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(parts.whole);
        if (parts.restAgainstHalf > 0 || (parts.restAgainstHalf == 0 && (digits & 1) != 0)) {
            ++digits;
        }
        if (digits == pow10_18) {
            digits = pow10_17;
            ++exponent;
        }
        return {digits, exponent};
    }
}

} // namespace

SignificantDigits EighteenSignificantDigits(Extended value) {
    return DigitsOf(value, true);
}

SignificantDigits EighteenSignificantDigitsExactly(Extended value) {
    return DigitsOf(value, false);
}

#pragma once

#include "ExtendedBits.h"
#include "ExtendedOperations.h"

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

// All of Paytrove's arithmetic runs in the 80-bit extended format: a 64-bit significand,
// every operation rounded to nearest with ties to even, as the x87 computes it. The
// operations are the program's own, in plain integer arithmetic, so that every processor
// gives the same bits.
class Extended {
public:
    constexpr Extended() = default;

    // Every integer of up to 64 bits is exact; implicit, as the built-in conversion is.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr Extended(Integer number) {
        const bool negative = number < 0;
        const std::uint64_t magnitude = negative
                                            ? std::uint64_t{0} - static_cast<std::uint64_t>(number)
                                            : static_cast<std::uint64_t>(number);
        // Without a branch for zero, which entries meet as often as any other number.
        const int shift = std::countl_zero(magnitude | 1);
        bits_ = {magnitude << shift,
                 static_cast<std::uint16_t>(magnitude != 0 ? extendedBias + 63 - shift : 0),
                 negative};
    }

    // The host's floating point has no part in the arithmetic: a decimal constant is
    // written with the _ext suffix (ExtendedLiteral.h), which converts it exactly.
    template <std::floating_point Float> Extended(Float) = delete;

    static constexpr Extended FromBits(const ExtendedBits& bits) {
        Extended value;
        value.bits_ = bits;
        return value;
    }
    constexpr const ExtendedBits& Bits() const { return bits_; }

    // The x87's FCHS: the sign flips, whatever the value, NaNs included.
    constexpr Extended operator-() const {
        Extended negated = *this;
        negated.bits_.negative = !negated.bits_.negative;
        return negated;
    }
    constexpr Extended operator+() const { return *this; }

    friend constexpr Extended operator+(const Extended& a, const Extended& b) {
        return FromBits(extended_operations::AddOrSubtract(a.bits_, b.bits_, false));
    }
    friend constexpr Extended operator-(const Extended& a, const Extended& b) {
        return FromBits(extended_operations::AddOrSubtract(a.bits_, b.bits_, true));
    }
    friend constexpr Extended operator*(const Extended& a, const Extended& b) {
        return FromBits(extended_operations::Multiply(a.bits_, b.bits_));
    }
    friend constexpr Extended operator/(const Extended& a, const Extended& b) {
        return FromBits(extended_operations::Divide(a.bits_, b.bits_));
    }
    constexpr Extended& operator+=(const Extended& other) { return *this = *this + other; }
    constexpr Extended& operator-=(const Extended& other) { return *this = *this - other; }
    constexpr Extended& operator*=(const Extended& other) { return *this = *this * other; }
    constexpr Extended& operator/=(const Extended& other) { return *this = *this / other; }

    friend constexpr std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
        return extended_operations::Compare(a.bits_, b.bits_);
    }
    friend constexpr bool operator==(const Extended& a, const Extended& b) {
        return extended_operations::Compare(a.bits_, b.bits_) == 0;
    }

private:
    ExtendedBits bits_;
};

// A divisor used again and again, with the reciprocal of its significand worked out once:
// dividing by it gives the same bits as dividing by its value, with multiplications in
// place of a division.
class ExtendedDivisor {
public:
    constexpr explicit ExtendedDivisor(const Extended& divisor)
        : divisor_(divisor), reciprocal_((divisor.Bits().significand & extendedLeadingBit) != 0
                                             ? ReciprocalOf(divisor.Bits().significand)
                                             : 0) {}

    friend constexpr Extended operator/(const Extended& a, const ExtendedDivisor& b) {
        return Extended::FromBits(
            extended_operations::Divide(a.Bits(), b.divisor_.Bits(), b.reciprocal_));
    }

private:
    Extended divisor_;
    std::uint64_t reciprocal_;
};

constexpr ExtendedBits BitsOf(const Extended& value) {
    return value.Bits();
}

// The inverse of BitsOf.
constexpr Extended ExtendedOf(const ExtendedBits& bits) {
    return Extended::FromBits(bits);
}

constexpr bool IsNaN(const Extended& value) {
    return IsNaNBits(value.Bits()) || IsUnsupported(value.Bits());
}

constexpr bool IsInfinite(const Extended& value) {
    return IsSpecial(value.Bits()) && value.Bits().significand == extendedLeadingBit;
}

constexpr Extended Magnitude(const Extended& value) {
    return value.Bits().negative ? -value : value;
}

template <> class std::numeric_limits<Extended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;
    static constexpr std::float_round_style round_style = std::round_to_nearest;

    static constexpr Extended min() { return Extended::FromBits({extendedLeadingBit, 1, false}); }
    static constexpr Extended max() {
        return Extended::FromBits({~std::uint64_t{0}, extendedSpecialExponent - 1, false});
    }
    static constexpr Extended lowest() { return -max(); }
    static constexpr Extended epsilon() {
        return Extended::FromBits({extendedLeadingBit, extendedBias - 63, false});
    }
    static constexpr Extended denorm_min() { return Extended::FromBits({1, 0, false}); }
    static constexpr Extended infinity() { return Extended::FromBits(InfinityBits(false)); }
    static constexpr Extended quiet_NaN() {
        return Extended::FromBits(
            {extendedLeadingBit | extendedQuietBit, extendedSpecialExponent, false});
    }
    static constexpr Extended signaling_NaN() {
        return Extended::FromBits({extendedLeadingBit | 1, extendedSpecialExponent, false});
    }
};

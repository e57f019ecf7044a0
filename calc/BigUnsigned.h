#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>

// A whole number of up to 23,680 bits in 32-bit limbs, lowest first: enough for a
// significand times 5^10000 or shifted past 2^23,300, the largest the decimal conversions
// form. Plain and slow; only the conversions' rare paths and the compiler's reading of
// constants use it.
class BigUnsigned {
public:
    static constexpr std::size_t capacity = 740;

    constexpr BigUnsigned() = default;
    constexpr explicit BigUnsigned(std::uint64_t number) {
        limbs_[0] = static_cast<std::uint32_t>(number);
        limbs_[1] = static_cast<std::uint32_t>(number >> 32);
        size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
    }

    constexpr bool IsZero() const { return size_ == 0; }

    constexpr int BitLength() const {
        return size_ == 0 ? 0 : static_cast<int>(32 * size_) - std::countl_zero(limbs_[size_ - 1]);
    }

    // this x factor + addend.
    constexpr void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0) {
        std::uint64_t carry = addend;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }

    constexpr void MultiplyByPowerOfFive(int exponent) {
        // 5^13, the largest power of five below 2^32.
        constexpr std::uint32_t fiveTo13 = 1'220'703'125;
        for (; exponent >= 13; exponent -= 13) {
            MultiplyAdd(fiveTo13);
        }
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 5;
        }
        MultiplyAdd(rest);
    }

    constexpr void ShiftLeft(int bits) {
        if (size_ == 0 || bits <= 0) {
            return;
        }
        const auto limbShift = static_cast<std::size_t>(bits / 32);
        const int bitShift = bits % 32;
        std::size_t newSize = size_ + limbShift;
        if (bitShift != 0) {
            limbs_[newSize] = limbs_[size_ - 1] >> (32 - bitShift);
            for (std::size_t i = size_ - 1; i > 0; --i) {
                limbs_[i + limbShift] = limbs_[i] << bitShift | limbs_[i - 1] >> (32 - bitShift);
            }
            limbs_[limbShift] = limbs_[0] << bitShift;
            if (limbs_[newSize] != 0) {
                ++newSize;
            }
        } else {
            for (std::size_t i = size_; i-- > 0;) {
                limbs_[i + limbShift] = limbs_[i];
            }
        }
        for (std::size_t i = 0; i < limbShift; ++i) {
            limbs_[i] = 0;
        }
        size_ = newSize;
    }

    constexpr void ShiftRightOne() {
        for (std::size_t i = 0; i < size_; ++i) {
            limbs_[i] = limbs_[i] >> 1 | (i + 1 < size_ ? limbs_[i + 1] << 31 : 0);
        }
        Trim();
    }

    // this - other, for this >= other.
    constexpr void Subtract(const BigUnsigned& other) {
        std::uint32_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t taken =
                std::uint64_t{i < other.size_ ? other.limbs_[i] : 0} + borrow;
            borrow = limbs_[i] < taken ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
        }
        Trim();
    }

    friend constexpr std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.size_ != b.size_) {
            return a.size_ <=> b.size_;
        }
        for (std::size_t i = a.size_; i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] <=> b.limbs_[i];
            }
        }
        return std::strong_ordering::equal;
    }
    friend constexpr bool operator==(const BigUnsigned& a, const BigUnsigned& b) {
        return (a <=> b) == 0;
    }

private:
    constexpr void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) {
            --size_;
        }
    }

    std::array<std::uint32_t, capacity> limbs_{};
    std::size_t size_ = 0;
};

// floor(numerator / denominator) when it lies below 2^bits (bits at most 64), by long
// division one bit at a time; numerator is left holding the remainder.
constexpr std::uint64_t DivideToSmallQuotient(BigUnsigned& numerator, BigUnsigned denominator,
                                              int bits) {
    denominator.ShiftLeft(bits - 1);
    std::uint64_t quotient = 0;
    for (int bit = bits - 1; bit >= 0; --bit) {
        if (numerator >= denominator) {
            numerator.Subtract(denominator);
            quotient |= std::uint64_t{1} << bit;
        }
        denominator.ShiftRightOne();
    }
    return quotient;
}

// How twice a remainder compares with its divisor: the rest of a quotient against one half.
constexpr std::strong_ordering RemainderAgainstHalf(BigUnsigned remainder,
                                                    const BigUnsigned& divisor) {
    remainder.ShiftLeft(1);
    return remainder <=> divisor;
}

/*
 * Turns binary values, and the points halfway between neighbours, into exact decimal digits, then
 * compares and rounds them. A significand becomes a whole number in base 10^9, is multiplied by
 * powers of 2 or 5 depending on the sign of its binary exponent, and leaves as a digit string with
 * a power of ten. IsNearestExtended builds the halfway points around a candidate that way and uses
 * Compare to see whether the number lies between them.
 */
#include "ExactExpansion.h"

#include "ExtendedBits.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// A whole number in base 10^9, lowest limb first.
class DecimalWhole {
public:
    explicit DecimalWhole(std::uint64_t number) {
        // The body runs once even for zero, so there is always a top limb for Digits to read.
        do {
            limbs_.push_back(static_cast<std::uint32_t>(number % base));
            number /= base;
        } while (number != 0);
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            // A limb is below 10^9 and the factor below 2^32, so the product and its carry fit in
            // 64 bits.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            const std::uint64_t quotient = QuotientByBase(product);
            limb = static_cast<std::uint32_t>(product - quotient * base);
            carry = quotient;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % base));
            carry /= base;
        }
    }

    // The number must not be zero, or the borrow runs off the top. The top limb may end as zero:
    // 10^9 becomes limbs 999999999 and 0, and Normalised later strips the leading zero that Digits
    // then writes.
    void SubtractOne() {
        for (std::uint32_t& limb : limbs_) {
            if (limb != 0) {
                --limb;
                return;
            }
            limb = base - 1;
        }
    }

    // this x 2^count or x 5^count, a few powers at a time.
    void MultiplyByPower(std::uint32_t prime, int count) {
        // 2^29 and 5^12 are the largest powers below 10^9, so a chunk is itself no larger than a
        // limb.
        const int step = prime == 2 ? 29 : 12;
        std::uint32_t chunk = 1;
        for (int i = 0; i < step; ++i) {
            chunk *= prime;
        }
        for (; count >= step; count -= step) {
            MultiplyAdd(chunk, 0);
        }
        for (; count > 0; --count) {
            MultiplyAdd(prime, 0);
        }
    }

    std::string Digits() const {
        std::string digits = std::to_string(limbs_.back());
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(limbs_[i]);
            // Limbs below the top need their inner zeros: limbs 5 and 1 read 1000000005, not 15.
            digits += std::string(9 - limb.size(), '0') + limb;
        }
        return digits;
    }

private:
    static constexpr std::uint32_t base = 1'000'000'000;

    // number / base, through the high half of a product by the base's reciprocal, made of
    // 32-bit products: a 32-bit processor divides 64-bit numbers in a library call, which
    // made the reference sixty times slower there than on a 64-bit one.
    static std::uint64_t QuotientByBase(std::uint64_t number) {
        constexpr std::uint64_t reciprocal = ~std::uint64_t{0} / base;
        constexpr std::uint64_t low = 0xFFFF'FFFF;
        const std::uint64_t lowLow = (number & low) * (reciprocal & low);
        const std::uint64_t lowHigh = (number & low) * (reciprocal >> 32);
        const std::uint64_t highLow = (number >> 32) * (reciprocal & low);
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & low) + (highLow & low);
        // At most one below the quotient.
        std::uint64_t quotient = (number >> 32) * (reciprocal >> 32) + (lowHigh >> 32) +
                                 (highLow >> 32) + (middle >> 32);
        // The reciprocal is rounded down, so the estimate is never too high and the subtraction
        // cannot wrap. For 10^9 itself the estimate is 0, and one step here makes it 1.
        while (number - quotient * base >= base) {
            ++quotient;
        }
        return quotient;
    }
    std::vector<std::uint32_t> limbs_;
};

// Only leading zeros go; trailing ones stay, so one value can have several forms, which Compare
// treats as equal.
DecimalExpansion Normalised(std::string digits, int exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    digits.erase(0, first);
    return {digits, exponent};
}

// (significand x multiplier + adjustment) x 2^lowBit / multiplier, where the adjustment
// is -1, 0 or 1: a value, or a point halfway to a neighbour.
DecimalExpansion ExpansionOfBinary(std::uint64_t significand, std::uint32_t multiplier,
                                   int adjustment, int lowBit) {
    DecimalWhole whole(significand);
    whole.MultiplyAdd(multiplier, adjustment > 0 ? 1 : 0);
    if (adjustment < 0) {
        whole.SubtractOne();
    }
    // Dividing by the multiplier just lowers the power of two. With significand 3, multiplier 1
    // and lowBit -2, the result is 3 x 25 = 75 with exponent -2, which is 0.75.
    int power = lowBit - (multiplier == 4 ? 2 : multiplier == 2 ? 1 : 0);
    if (power >= 0) {
        whole.MultiplyByPower(2, power);
        power = 0;
    } else {
        // x 2^-n = x 5^n x 10^-n.
        whole.MultiplyByPower(5, -power);
    }
    return Normalised(whole.Digits(), power);
}

// The magnitude is significand x 2^lowBit.
struct Fields {
    std::uint64_t significand;
    int lowBit;
};

// Biased exponents 0 and 1 share one scale, hence the floor of 1.
Fields FieldsOf(const ExtendedBits& bits) {
    return {bits.significand, std::max<int>(bits.biasedExponent, 1) - extendedBias - 63};
}

} // namespace

DecimalExpansion ExpansionOf(Extended value) {
    const Fields fields = FieldsOf(BitsOf(value));
    if (fields.significand == 0) {
        return {};
    }
    return ExpansionOfBinary(fields.significand, 1, 0, fields.lowBit);
}

int Compare(const DecimalExpansion& a, const DecimalExpansion& b) {
    const bool aZero = a.digits == "0";
    const bool bZero = b.digits == "0";
    if (aZero || bZero) {
        return aZero && bZero ? 0 : aZero ? -1 : 1;
    }
    // The place of the leading digit first, then the digits themselves.
    const long long aTop = static_cast<long long>(a.digits.size()) + a.exponent;
    // For 75 x 10^-2 against 8 x 10^-1 both tops are 0, so the digits decide: 75 against the
    // padded 80 gives -1.
    const long long bTop = static_cast<long long>(b.digits.size()) + b.exponent;
    if (aTop != bTop) {
        return aTop < bTop ? -1 : 1;
    }
    const std::size_t length = std::max(a.digits.size(), b.digits.size());
    std::string x = a.digits;
    std::string y = b.digits;
    x.resize(length, '0');
    y.resize(length, '0');
    return x < y ? -1 : x > y ? 1 : 0;
}

// count must be from 1 to 19, so that the kept digits can be read into 64 bits.
SignificantDigits RoundedToSignificantDigits(const DecimalExpansion& number, int count) {
    std::string digits = number.digits;
    const auto kept = static_cast<std::size_t>(count);
    int exponent = static_cast<int>(digits.size()) + number.exponent;
    // At least one digit must follow the kept ones, since rest[0] is read below.
    digits.resize(std::max(digits.size(), kept + 1), '0');
    const std::string rest = digits.substr(kept);
    std::uint64_t leading = std::stoull(digits.substr(0, kept));
    const bool beyondHalf =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool tie = rest[0] == '5' && !beyondHalf;
    if (beyondHalf || (tie && leading % 2 != 0)) {
        ++leading;
    }
    // Rounding up can carry into a new digit: 9996 to three digits goes from 999 to 1000, which
    // becomes 100 with the exponent raised from 4 to 5.
    if (std::to_string(leading).size() > kept) {
        leading /= 10;
        ++exponent;
    }
    return {leading, exponent};
}

bool IsNearestExtended(Extended candidate, const DecimalExpansion& number) {
    const ExtendedBits bits = BitsOf(candidate);
    const Extended largest = std::numeric_limits<Extended>::max();
    const Fields top = FieldsOf(BitsOf(largest));
    const DecimalExpansion pastLargest = ExpansionOfBinary(top.significand, 2, 1, top.lowBit);
    // The halfway point itself counts as infinity, because the largest value's significand is odd
    // and loses the tie.
    if (IsSpecial(bits)) {
        return !IsNaN(candidate) && Compare(number, pastLargest) >= 0;
    }
    const Fields fields = FieldsOf(bits);
    // Below a power of two the neighbour lies half as far, but not among the subnormals.
    const bool narrowBelow = fields.significand == extendedLeadingBit && bits.biasedExponent > 1;
    // Zero gets no lower point, as SubtractOne cannot take one from it. At a power of two the
    // point lies a quarter of a unit down, hence the multiplier 4.
    const DecimalExpansion below =
        fields.significand == 0 ? DecimalExpansion{}
        : narrowBelow           ? ExpansionOfBinary(fields.significand, 4, -1, fields.lowBit)
                                : ExpansionOfBinary(fields.significand, 2, -1, fields.lowBit);
    const DecimalExpansion above = ExpansionOfBinary(fields.significand, 2, 1, fields.lowBit);
    // An even significand owns both of its halfway points, an odd one neither, so a tie has a
    // single winner.
    const bool even = fields.significand % 2 == 0;
    const int fromBelow = Compare(number, below);
    const int fromAbove = Compare(number, above);
    return (fromBelow > 0 || (fromBelow == 0 && even) || fields.significand == 0) &&
           (fromAbove < 0 || (fromAbove == 0 && even));
}

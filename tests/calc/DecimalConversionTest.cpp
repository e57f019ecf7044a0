/*
 * Checks the conversion of extended values to 18 decimal digits, their scaling by powers of ten,
 * and those powers themselves. Expected digits come from an exact decimal expansion of the same
 * value, rounded afterwards, so they don't rest on the conversion under test. Scaling is held to a
 * table of edge cases and, for random operands, to the exact product. The powers of ten are
 * compared with the scaling of 1, so that test relies on the scaling tests. The random tests use
 * fixed seeds, so a failing case comes back on each run.
 */
#include "DecimalConversion.h"

#include "BinaryValues.h"
#include "ExactExpansion.h"
#include "ExtendedLiteral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

void ExpectReferenceDigits(Extended value) {
    const SignificantDigits digits = EighteenSignificantDigits(value);
    const SignificantDigits reference = RoundedToSignificantDigits(ExpansionOf(value));
    EXPECT_EQ(digits.digits, reference.digits) << Describe(value);
    EXPECT_EQ(digits.exponent, reference.exponent) << Describe(value);
}

// The 128-bit shortcut over the range it serves and the edges where it hands over, and
// the big integers beyond it, over the whole range, subnormals included.
TEST(DecimalConversionTest, DigitsAgreeWithTheExactExpansion) {
    std::mt19937_64 random(17);
    for (int i = 0; i < 50'000; ++i) {
        // The shift binds before the OR, so bit 63 is always set. With power - 63 below, the value
        // starts out between 2^power and 2^(power + 1).
        const std::uint64_t significand = random() | std::uint64_t{1} << 63;
        const bool anywhere = i % 50 == 0;
        // One value in 50 is drawn from the wide range, where powers below -16382 give subnormals;
        // the rest stay within 2^-110 to 2^110.
        const int power = anywhere ? static_cast<int>(random() % 32830) - 16445
                                   : static_cast<int>(random() % 220) - 110;
        const Extended value = ScaledByTwo(Extended(significand), power - 63);
        const SignificantDigits digits = EighteenSignificantDigits(value);
        // Expands the value as already scaled, so bits a subnormal lost in the scaling can't cause
        // a mismatch.
        const SignificantDigits reference = RoundedToSignificantDigits(ExpansionOf(value));
        ASSERT_EQ(digits.digits, reference.digits) << "2^" << power << " x " << significand;
        ASSERT_EQ(digits.exponent, reference.exponent) << "2^" << power << " x " << significand;
    }
}

// Ties and carries: values whose 19th digit is a 5 exactly, and runs of nines.
TEST(DecimalConversionTest, DigitsAgreeOnTiesAndCarries) {
    // Ties go to the even digit: 1234567890123456785 keeps ...678, while 1234567890123456795 goes
    // up from ...679 to ...680.
    const Extended values[] = {0.5_ext,
                               1.5_ext,
                               2.5_ext,
                               1.25_ext,
                               999999999999999999.5_ext,
                               99999999999999999.75_ext,
                               99999999999999998.25_ext,
                               1e18_ext,
                               1e18_ext - 1,
                               0.125_ext * 1e-3_ext,
                               1e-10_ext,
                               -2.5_ext,
                               1234567890123456785.0_ext,
                               1234567890123456795.0_ext,
                               NextTowardZero(1e30_ext),
                               std::numeric_limits<Extended>::min(),
                               std::numeric_limits<Extended>::max()};
    for (const Extended value : values) {
        ExpectReferenceDigits(value);
    }
    // The last 9 is odd, so the tie rounds up to 10^18, which has 19 digits. The digits go back to
    // 10^17 and the exponent rises from 18 to 19.
    const SignificantDigits carried = EighteenSignificantDigits(999999999999999999.5_ext);
    EXPECT_EQ(carried.digits, 100'000'000'000'000'000u);
    EXPECT_EQ(carried.exponent, 19);
    // The value is 0.digits x 10^exponent, so 0.05 is 0.5 x 10^-1.
    const SignificantDigits tiny = EighteenSignificantDigits(0.05_ext);
    EXPECT_EQ(tiny.digits, 500'000'000'000'000'000u);
    EXPECT_EQ(tiny.exponent, -1);
}

// Compares bits because == takes 0 and -0 as equal, and the cases below expect a signed zero.
bool SameBits(Extended a, Extended b) {
    return BitsOf(a) == BitsOf(b);
}

struct ScaleCase {
    Extended value;
    std::int64_t exponent;
    Extended scaled;
};

// Rounded once at the edges of the extended range: to infinity above it, to subnormals
// and to zero (signed as the value) below it, ties to even among the subnormals.
TEST(DecimalConversionTest, ScalesOnceAtTheEdgesOfTheRange) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    constexpr Extended largest = std::numeric_limits<Extended>::max();
    constexpr Extended smallest = std::numeric_limits<Extended>::denorm_min();
    // In units of the smallest subnormal, about 3.65 x 10^-4951, 10^-4950 is 2.74 and becomes 3,
    // while 10^-4951 is 0.27 and becomes 0. Dividing 5, 15, 25 and 35 units by ten gives the ties
    // 0.5, 1.5, 2.5 and 3.5, which go to 0, 2, 2 and 4.
    const ScaleCase cases[] = {
        {1, 4932, 1e4932_ext},
        {1, 4933, infinity},
        {-1, 4933, -infinity},
        {largest, 1, infinity},
        {11897314953572317650.0_ext, 4913, largest},
        {11897314953572317651.0_ext, 4913, infinity},
        {1, -4950, 3 * smallest},
        {1, -4951, 0},
        {-1, -4951, -0.0_ext},
        {5 * smallest, -1, 0},
        {25 * smallest, -1, 2 * smallest},
        {15 * smallest, -1, 2 * smallest},
        {35 * smallest, -1, 4 * smallest},
        {smallest, 4951, 3.6451995318824746025e0_ext},
        {1e4000_ext, -4035, 1e-35_ext},
        {1, 10001, infinity},
        {-1, -10001, -0.0_ext},
        {largest, -10000, 0},
        {-0.0_ext, 5000, -0.0_ext},
        {-infinity, -5000, -infinity},
        {7, 0, 7},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_PRED2(SameBits, ScaleByPowerOfTen(c.value, c.exponent), c.scaled)
            << Describe(c.value) << " x 10^" << c.exponent;
    }
    // Kept out of the table because only being a NaN is required here, not a particular bit
    // pattern.
    EXPECT_TRUE(IsNaN(ScaleByPowerOfTen(std::numeric_limits<Extended>::quiet_NaN(), 3)));
}

TEST(DecimalConversionTest, PowersOfTenAreTheNearestValues) {
    // The step of 7 lands exactly on 4933, so the loop covers both the first power that becomes
    // zero and the first that becomes infinity.
    for (std::int64_t exponent = -4951; exponent <= 4933; exponent += 7) {
        EXPECT_PRED2(SameBits, PowerOfTen(exponent), ScaleByPowerOfTen(1, exponent)) << exponent;
    }
    EXPECT_EQ(PowerOfTen(0), 1);
    // 10^27 is the last exact power: 5^27 fits in 64 bits and 5^28 doesn't, so 10^28 is already
    // rounded.
    EXPECT_EQ(PowerOfTen(27), 1e27_ext);
    EXPECT_EQ(PowerOfTen(28), 1e28_ext);
    EXPECT_EQ(PowerOfTen(-28), 1e-28_ext);
    EXPECT_EQ(PowerOfTen(4932), 1e4932_ext);
    EXPECT_EQ(PowerOfTen(4933), std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(PowerOfTen(-4950), 3 * std::numeric_limits<Extended>::denorm_min());
    EXPECT_EQ(PowerOfTen(-4951), 0);
    // The low 32 bits of 2^61 are zero, so an exponent cut to 32 bits would give 10^0 = 1 instead
    // of infinity.
    EXPECT_EQ(PowerOfTen(std::int64_t{1} << 61), std::numeric_limits<Extended>::infinity());
}

} // namespace

namespace {

// value x 10^k rounded once, judged against the exact product over the whole range: the
// products land anywhere from the subnormals to past the largest value.
TEST(DecimalConversionTest, ScalingGivesTheNearestValueToTheExactProduct) {
    std::mt19937_64 random(29);
    for (int i = 0; i < 300; ++i) {
        const std::uint64_t significand = random() | std::uint64_t{1} << 63;
        const int power = static_cast<int>(random() % 32830) - 16445;
        // About -power x log10 2, give or take 40.
        const auto k = static_cast<int>((-std::int64_t{power} * 1'292'913'986) >> 32) +
                       static_cast<int>(random() % 81) - 40;
        // For power 1000, k is -302 give or take 40, as the shift rounds -301.03 down.
        const Extended value = ScaledByTwo(Extended(significand), power - 63);
        DecimalExpansion exact = ExpansionOf(value);
        // Adding k to the decimal exponent multiplies by 10^k without touching the digits, so the
        // product stays exact.
        exact.exponent += k;
        EXPECT_TRUE(IsNearestExtended(ScaleByPowerOfTen(value, k), exact))
            << Describe(value) << " x 10^" << k;
    }
}

} // namespace

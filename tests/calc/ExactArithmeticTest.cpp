#include "ExactArithmetic.h"

#include "CLibraryDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr int keptDigits = 18;

// Whether the magnitude of value, which the C library's 38 digits show as a tie at the 18th
// digit, is exactly that tie rather than within 10^-38 of its size of one. The C library
// prints every digit when asked for enough: a long double has at most 11,514 significant
// digits (a 64-bit significand times 5^16445, for the smallest binary exponent).
bool IsExactTie(Extended value) {
    std::vector<char> text(11'600);
    std::snprintf(text.data(), text.size(), "%.11520Le", std::fabs(value));
    const char* at = text.data() + 2 + keptDigits; // past "d." and 18 more digits
    for (; *at != 'e'; ++at) {
        if (*at != '0') {
            return false;
        }
    }
    return true;
}

// |value| rounded to 18 significant digits, ties to even, by the test itself from the C
// library's reading of it to 38 digits (itself correctly rounded).
SignificantDigits ReferenceDigits(Extended value) {
    const CLibraryReading reading = ReadTo38Digits(value);
    SignificantDigits reference;
    reference.exponent = reading.exponent + 1;
    const UInt128 unit = WidePowerOfTen(cLibraryDigitCount - keptDigits);
    reference.digits = static_cast<std::uint64_t>(reading.digits / unit);
    const UInt128 rest = reading.digits % unit;
    const bool tie = rest == unit / 2 && IsExactTie(value);
    if (rest > unit / 2 || (rest == unit / 2 && !tie) || (tie && reference.digits % 2 != 0)) {
        ++reference.digits;
    }
    if (reference.digits == static_cast<std::uint64_t>(WidePowerOfTen(keptDigits))) {
        reference.digits /= 10;
        ++reference.exponent;
    }
    return reference;
}

void ExpectReferenceDigits(Extended value) {
    const SignificantDigits digits = EighteenSignificantDigits(value);
    const SignificantDigits reference = ReferenceDigits(value);
    EXPECT_EQ(digits.digits, reference.digits) << static_cast<double>(value);
    EXPECT_EQ(digits.exponent, reference.exponent) << static_cast<double>(value);
}

// The 128-bit shortcut over the range it serves and the edges where it hands over, and
// the standard library's conversion beyond it.
TEST(ExactArithmeticTest, DigitsAgreeWithTheCLibrary) {
    std::mt19937_64 random(17);
    for (int i = 0; i < 200'000; ++i) {
        const std::uint64_t significand = random() | std::uint64_t{1} << 63;
        const int power = i % 10 == 0 ? static_cast<int>(random() % 32766) - 16382
                                      : static_cast<int>(random() % 220) - 110;
        const Extended value = std::ldexp(static_cast<Extended>(significand), power - 63);
        const SignificantDigits digits = EighteenSignificantDigits(value);
        const SignificantDigits reference = ReferenceDigits(value);
        ASSERT_EQ(digits.digits, reference.digits) << "2^" << power << " x " << significand;
        ASSERT_EQ(digits.exponent, reference.exponent) << "2^" << power << " x " << significand;
    }
}

// Ties and carries: values whose 19th digit is a 5 exactly, and runs of nines.
TEST(ExactArithmeticTest, DigitsAgreeOnTiesAndCarries) {
    const Extended values[] = {0.5L,
                               1.5L,
                               2.5L,
                               1.25L,
                               999999999999999999.5L,
                               99999999999999999.75L,
                               99999999999999998.25L,
                               1e18L,
                               1e18L - 1,
                               0.125L * 1e-3L,
                               1e-10L,
                               -2.5L,
                               1234567890123456785.0L,
                               1234567890123456795.0L,
                               std::nextafter(1e30L, 0.0L),
                               std::numeric_limits<Extended>::min(),
                               std::numeric_limits<Extended>::max()};
    for (const Extended value : values) {
        ExpectReferenceDigits(value);
    }
    const SignificantDigits carried = EighteenSignificantDigits(999999999999999999.5L);
    EXPECT_EQ(carried.digits, 100'000'000'000'000'000u);
    EXPECT_EQ(carried.exponent, 19);
    const SignificantDigits tiny = EighteenSignificantDigits(0.05L);
    EXPECT_EQ(tiny.digits, 500'000'000'000'000'000u);
    EXPECT_EQ(tiny.exponent, -1);
}

bool SameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

struct ScaleCase {
    Extended value;
    std::int64_t exponent;
    Extended scaled;
};

// Rounded once at the edges of the extended range: to infinity above it, to subnormals
// and to zero (signed as the value) below it, ties to even among the subnormals.
TEST(ExactArithmeticTest, ScalesOnceAtTheEdgesOfTheRange) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    constexpr Extended largest = std::numeric_limits<Extended>::max();
    constexpr Extended smallest = std::numeric_limits<Extended>::denorm_min();
    const ScaleCase cases[] = {
        {1, 4932, 1e4932L},
        {1, 4933, infinity},
        {-1, 4933, -infinity},
        {largest, 1, infinity},
        {11897314953572317650.0L, 4913, largest},
        {11897314953572317651.0L, 4913, infinity},
        {1, -4950, 3 * smallest},
        {1, -4951, 0},
        {-1, -4951, -0.0L},
        {5 * smallest, -1, 0},
        {25 * smallest, -1, 2 * smallest},
#ifndef _WIN32
        // MinGW-w64's strtold rounds these ties up to 2^-16382 instead of the next subnormal;
        // entries that small become the zero Figure either way.
        {15 * smallest, -1, 2 * smallest},
        {35 * smallest, -1, 4 * smallest},
#endif
        {smallest, 4951, 3.6451995318824746025e0L},
        {1e4000L, -4035, 1e-35L},
        {1, 10001, infinity},
        {-1, -10001, -0.0L},
        {largest, -10000, 0},
        {-0.0L, 5000, -0.0L},
        {-infinity, -5000, -infinity},
        {7, 0, 7},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_PRED2(SameBits, ScaleByPowerOfTen(c.value, c.exponent), c.scaled)
            << static_cast<double>(c.value) << " x 10^" << c.exponent;
    }
    EXPECT_TRUE(std::isnan(ScaleByPowerOfTen(std::numeric_limits<Extended>::quiet_NaN(), 3)));
}

TEST(ExactArithmeticTest, PowersOfTenAreTheNearestValues) {
    for (std::int64_t exponent = -4951; exponent <= 4933; exponent += 7) {
        EXPECT_PRED2(SameBits, PowerOfTen(exponent), ScaleByPowerOfTen(1, exponent)) << exponent;
    }
    EXPECT_EQ(PowerOfTen(0), 1);
    EXPECT_EQ(PowerOfTen(27), 1e27L);
    EXPECT_EQ(PowerOfTen(28), 1e28L);
    EXPECT_EQ(PowerOfTen(-28), 1e-28L);
    EXPECT_EQ(PowerOfTen(4932), 1e4932L);
    EXPECT_EQ(PowerOfTen(4933), std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(PowerOfTen(-4950), 3 * std::numeric_limits<Extended>::denorm_min());
    EXPECT_EQ(PowerOfTen(-4951), 0);
    EXPECT_EQ(PowerOfTen(std::int64_t{1} << 61), std::numeric_limits<Extended>::infinity());
}

} // namespace

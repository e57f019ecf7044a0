#include "ExactArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// The 128-bit shortcut must give exactly the digits of the big-integer reading, over the
// range it serves and the edges where it hands over.
TEST(ExactArithmeticTest, QuickDigitsAgreeWithExactDigits) {
    std::mt19937_64 random(17);
    for (int i = 0; i < 200'000; ++i) {
        const std::uint64_t significand = random() | std::uint64_t{1} << 63;
        const int power = static_cast<int>(random() % 220) - 110;
        const Extended value = std::ldexp(static_cast<Extended>(significand), power - 63);
        const SignificantDigits quick = EighteenSignificantDigits(value);
        const SignificantDigits exact = EighteenSignificantDigitsExactly(value);
        ASSERT_EQ(quick.digits, exact.digits) << "2^" << power << " x " << significand;
        ASSERT_EQ(quick.exponent, exact.exponent) << "2^" << power << " x " << significand;
    }
}

// Ties and carries: values whose 19th digit is a 5 exactly, and runs of nines.
TEST(ExactArithmeticTest, QuickDigitsAgreeOnTiesAndCarries) {
    const Extended values[] = {
        0.5L,  1.5L,      2.5L,           1.25L, 999999999999999999.5L, 99999999999999999.75L,
        1e18L, 1e18L - 1, 0.125L * 1e-3L, 1e-10L};
    for (const Extended value : values) {
        const SignificantDigits quick = EighteenSignificantDigits(value);
        const SignificantDigits exact = EighteenSignificantDigitsExactly(value);
        EXPECT_EQ(quick.digits, exact.digits) << static_cast<double>(value);
        EXPECT_EQ(quick.exponent, exact.exponent) << static_cast<double>(value);
    }
}

} // namespace

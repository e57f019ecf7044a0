/*
 * Checks the conversion between Extended and the six-byte Figure in both directions, with the
 * expected bytes written out by hand. The first byte holds the power of two plus 129, and zero
 * there means the number 0. The other five hold 39 fraction bits, lowest byte first, below a
 * leading 1 that is not stored; the top bit of the last byte is the sign. Fixed tables cover exact
 * values, rounding and overflow, and a sweep over all nonzero exponents then checks the round
 * trip. The tests share no state and can run in any order.
 */
#include "Figure.h"

#include "BinaryValues.h"
#include "ExtendedLiteral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <vector>

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay
// outside the unnamed namespace below.
void PrintTo(const Figure& figure, std::ostream* out) {
    // Six pairs of digits, five spaces and the terminator make 18 characters.
    char text[3 * 6];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X %02X %02X", figure.bytes[0],
                  figure.bytes[1], figure.bytes[2], figure.bytes[3], figure.bytes[4],
                  figure.bytes[5]);
    *out << text;
}

namespace {

Figure Bytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4,
             std::uint8_t b5) {
    return Figure{{b0, b1, b2, b3, b4, b5}};
}

// significand x 2^(power - 63): the significand's leading bit has weight 2^power.
Extended Value(std::uint64_t significand, int power) {
    // The 64-bit significand fits an Extended exactly, so no rounding happens before the
    // conversion under test. Value(leadingBit, 0) is 1.
    return ScaledByTwo(Extended(significand), power - 63);
}

constexpr std::uint64_t leadingBit = std::uint64_t{1} << 63;
// The highest bit that ToFigure drops; alone it makes a tie.
constexpr std::uint64_t halfFigureUnit = std::uint64_t{1} << 23;
// Shifted left by 24 this leaves just the 40 bits a Figure keeps, and by 23 those and a tie.
constexpr std::uint64_t allOnes = ~std::uint64_t{0};

struct FigureCase {
    const char* name;
    Extended value;
    Figure figure;
};

TEST(FigureTest, StoresAndReadsBackExactValues) {
    // For five, 4 x 1.25, the first byte is 129 + 2 = 0x83 and the fraction 0.25 is 0x20 in the
    // last byte; the sign bit makes that 0xA0.
    const FigureCase cases[] = {
        {"one", 1, Bytes(0x81, 0, 0, 0, 0, 0)},
        {"five", 5, Bytes(0x83, 0, 0, 0, 0, 0x20)},
        {"minus five", -5, Bytes(0x83, 0, 0, 0, 0, 0xA0)},
        {"half", 0.5_ext, Bytes(0x80, 0, 0, 0, 0, 0)},
        {"zero", 0, Bytes(0, 0, 0, 0, 0, 0)},
        {"smallest", ScaledByTwo(1.0_ext, -128), Bytes(0x01, 0, 0, 0, 0, 0)},
        {"largest", ScaledByTwo(2.0_ext - ScaledByTwo(1.0_ext, -39), 126),
         Bytes(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F)},
        {"most negative", -ScaledByTwo(2.0_ext - ScaledByTwo(1.0_ext, -39), 126),
         Bytes(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF)},
        {"lowest fraction bit", 1 + ScaledByTwo(1.0_ext, -39), Bytes(0x81, 0x01, 0, 0, 0, 0)},
        {"123456789012.375", 123456789012.375_ext, Bytes(0xA5, 0xA3, 0xD0, 0xC8, 0xF4, 0x65)},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each direction is compared with the table by itself, so matching mistakes in both cannot
        // cancel out.
        EXPECT_EQ(ToFigure(c.value), c.figure);
        EXPECT_EQ(FromFigure(c.figure), c.value);
    }
}

TEST(FigureTest, KeepsFortySignificantBits) {
    const Figure tenth = ToFigure(0.1_ext);
    EXPECT_EQ(tenth, Bytes(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C));
    EXPECT_EQ(FromFigure(tenth), Value(((std::uint64_t{1} << 39) | 0x4CCCCCCCCD) << 24, -4));
    EXPECT_LE(Magnitude(FromFigure(tenth) - 0.10000000000002274_ext), 1e-17_ext);
    // Between 2^36 and 2^37 a Figure's step is 2^-3, so .34 goes to .375, which is nearer than
    // .25.
    EXPECT_EQ(FromFigure(ToFigure(123456789012.34_ext)), 123456789012.375_ext);
}

TEST(FigureTest, RoundsToNearestWithTiesAwayFromZero) {
    // The first tie lies between units 0 and 1 and must give 1, where ties to even would give 0.
    // Below the smallest Figure, 2^-128, rounding comes before the test for zero: 40 ones and a
    // tie at power -129 carry up to the smallest, while anything less becomes zero, with the sign
    // bit clear even for negative values.
    const FigureCase cases[] = {
        {"tie goes up", Value(leadingBit | halfFigureUnit, 0), Bytes(0x81, 0x01, 0, 0, 0, 0)},
        {"negative tie goes down", -Value(leadingBit | halfFigureUnit, 0),
         Bytes(0x81, 0x01, 0, 0, 0, 0x80)},
        {"tie on an odd unit still goes up", Value(leadingBit | 3 * halfFigureUnit, 0),
         Bytes(0x81, 0x02, 0, 0, 0, 0)},
        {"just below a tie", Value(leadingBit | (halfFigureUnit - 1), 0),
         Bytes(0x81, 0, 0, 0, 0, 0)},
        {"lowest bits alone count for nothing", Value(leadingBit | 1, 0),
         Bytes(0x81, 0, 0, 0, 0, 0)},
        {"carry into the exponent", Value(allOnes, 0), Bytes(0x82, 0, 0, 0, 0, 0)},
        {"negative carry", -Value(allOnes, 5), Bytes(0x87, 0, 0, 0, 0, 0x80)},
        {"carry up to the smallest", Value(allOnes, -129), Bytes(0x01, 0, 0, 0, 0, 0)},
        {"tie up to the smallest", Value(allOnes << 23, -129), Bytes(0x01, 0, 0, 0, 0, 0)},
        {"just below the tie under the smallest",
         Value((allOnes << 24) | (halfFigureUnit - 1), -129), Bytes(0, 0, 0, 0, 0, 0)},
        {"half the smallest", ScaledByTwo(1.0_ext, -129), Bytes(0, 0, 0, 0, 0, 0)},
        {"negative underflow", -ScaledByTwo(1.0_ext, -140), Bytes(0, 0, 0, 0, 0, 0)},
        {"smallest normal extended", std::numeric_limits<Extended>::min(), Bytes(0, 0, 0, 0, 0, 0)},
        {"subnormal extended", -std::numeric_limits<Extended>::denorm_min(),
         Bytes(0, 0, 0, 0, 0, 0)},
        {"negative zero", -0.0_ext, Bytes(0, 0, 0, 0, 0, 0)},
        {"just below the tie above the largest", Value((allOnes << 24) | (halfFigureUnit - 1), 126),
         Bytes(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F)},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToFigure(c.value), c.figure);
    }
}

TEST(FigureTest, OverflowsAtExponent256AndOnInfinities) {
    const Extended tooLarge[] = {
        Value(allOnes << 23, 126), // the tie above the largest rounds up to 2^127
        ScaledByTwo(1.0_ext, 127),
        -ScaledByTwo(1.0_ext, 127),
        ScaledByTwo(1.0_ext, 128),
        std::numeric_limits<Extended>::max(),
        std::numeric_limits<Extended>::infinity(),
        -std::numeric_limits<Extended>::infinity(),
        std::numeric_limits<Extended>::quiet_NaN(),
    };
    for (const Extended value : tooLarge) {
        SCOPED_TRACE(Describe(value));
        EXPECT_THROW(ToFigure(value), EOverflow);
    }
    // EXPECT_THROW checks only the type, so the message needs a catch of its own.
    try {
        ToFigure(ScaledByTwo(1.0_ext, 127));
        FAIL() << "no overflow";
    } catch (const EOverflow& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

TEST(FigureTest, ExponentZeroIsZeroWhateverTheOtherBytes) {
    // The last byte sets the sign bit too, and the result must still compare equal to 0.
    EXPECT_EQ(FromFigure(Bytes(0, 0xFF, 0x12, 0x34, 0x56, 0xFF)), 0);
}

TEST(FigureTest, EveryFigureSurvivesTheRoundTrip) {
    // Sample patterns within 39 bits, from 0 to all ones, stand in for the full range of
    // fractions.
    const std::uint64_t fractions[] = {
        0, 1, 0x2AAAAAAAAA, 0x5555555555, 0x4000000000, 0x7FFFFFFFFF, 0x123456789A, 0x7FFFFFFFFE};
    for (int exponent = 1; exponent <= 255; ++exponent) {
        for (const std::uint64_t fraction : fractions) {
            for (const bool negative : {false, true}) {
                Figure figure;
                figure.bytes[0] = static_cast<std::uint8_t>(exponent);
                for (int i = 1; i <= 5; ++i) {
                    // The last byte gets only fraction bits 32 to 38, which leaves its top bit
                    // free for the sign.
                    figure.bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
                }
                if (negative) {
                    figure.bytes[5] |= 0x80;
                }
                // The expected value is built without FromFigure: 168 is the bias 129 plus the 39
                // fraction bits, so exponent 129 with fraction 0 gives 2^39 x 2^-39 = 1.
                const Extended magnitude = ScaledByTwo(
                    static_cast<Extended>((std::uint64_t{1} << 39) + fraction), exponent - 168);
                const Extended value = FromFigure(figure);
                ASSERT_EQ(value, negative ? -magnitude : magnitude) << exponent << " " << fraction;
                ASSERT_EQ(ToFigure(value), figure) << exponent << " " << fraction;
            }
        }
    }
}

} // namespace

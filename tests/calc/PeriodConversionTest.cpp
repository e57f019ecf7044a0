#include "PeriodConversion.h"
#include "EntrySyntax.h"
#include "ExtendedBits.h"
#include "ExtendedLiteral.h"
#include "GrossFigureCases.h"
#include "PackedFigure.h"
#include "PeriodLetters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <string>

namespace {

Figure Entered(const char* text) {
    return ToFigure(ParseEntry(text).value);
}

TEST(PeriodConversion, KeepsTheEnteredFigureAndRoundsEachProduct) {
    for (const GrossFigureCase& row : grossFigureCases) {
        const Period period = Lettered(row.period);
        const GrossFigures expected = row.Expected();
        EXPECT_EQ(ConvertPeriods(period, expected[IndexOf(period)]), expected)
            << row.period << " " << row.entry;
    }
}

struct ProductEdge {
    char from;
    char to;
    std::uint64_t entered; // packed Figures
    std::uint64_t product;
};

// Products that lie on the edge of a Figure rounding, so that a factor a unit off in its last
// place, or a product rounded otherwise than once to extended and once to a Figure, tips them
// over. Found and worked out with the same exact arithmetic as the table of gross figures.
const ProductEdge productEdges[] = {
    // Whole-number factors: the product is exact and a tie, so it rounds away from zero; a
    // factor a unit low rounds it down.
    {'H', 'W', 0x0000000002'85, 0x2000000003'8A}, // 16.000000000058208 x 40
    {'H', 'Y', 0x0000000020'85, 0x0200000021'90}, // 16.000000000931323 x 2080
    {'D', 'W', 0x0000000002'88, 0x2000000003'8A}, // 128.00000000046566 x 5
    {'D', 'M', 0x0000000001'88, 0x4000000002'8C}, // 128.00000000023283 x 24
    {'D', 'Y', 0x0000000020'88, 0x0200000021'90}, // 128.00000000745058 x 260
    {'W', 'Y', 0x0000000004'8A, 0x5000000007'8F}, // 512.00000000372529 x 52
    {'M', 'Y', 0x0000000001'8C, 0x4000000002'8F}, // 2048.0000000037253 x 12
    // The other factors, in pairs around the exact product whose rounding to extended is
    // halfway between the tie and the extended value below it. Just above that point (the
    // first of each pair) the product rounds to extended as the tie, and on up, though it
    // lies under the tie: a factor a unit low, or a product kept exact, rounds down. Just
    // below it, it stays under the tie and rounds down: a factor a unit high, or a product
    // rounded to double, rounds up.
    {'H', 'M', 0x0026658078'85, 0x2D89541DEA'8C}, // 16.018748286878690
    {'H', 'M', 0x00266582B8'85, 0x2D895420F5'8C}, // 16.018748303642496
    {'W', 'M', 0x0002A23A30'8A, 0x0AAD851295'8C}, // 512.04115156829357
    {'W', 'M', 0x0002A23A48'8A, 0x0AAD8512AE'8C}, // 512.04115159064531
    {'M', 'H', 0x000222BBAF'8C, 0x3D0EF838A6'84}, // 2048.1334797702730
    {'M', 'H', 0x000222A71E'8C, 0x3D0EF81A45'84}, // 2048.1334601566195
    {'M', 'W', 0x0003C05292'8C, 0x6C55B1D691'89}, // 2048.2344537451863
    {'M', 'W', 0x000085CDFC'8C, 0x6C4FBBF57B'89}, // 2048.0326671451330
    // No product comes that near a tie for 0.025, 0.2 and the reciprocals of 24, 260, 2080,
    // 52 and 12, whose bits repeat a short pattern, nor for 8 and 0.125, which only move the
    // exponent: the factor bits below pin those.
};

TEST(PeriodConversion, RoundsProductsOnTheEdgeOfAFigure) {
    for (const ProductEdge& edge : productEdges) {
        const GrossFigures gross = ConvertPeriods(Lettered(edge.from), PackedFigure(edge.entered));
        EXPECT_EQ(gross[IndexOf(Lettered(edge.to))], PackedFigure(edge.product))
            << edge.from << " to " << edge.to << std::hex << ": 0x" << edge.entered;
    }
}

TEST(PeriodConversion, MonthlyFactorsUseTheirOwnDivisors) {
    EXPECT_EQ(PeriodFactor(Period::monthly, Period::hourly), 0.0057692307692418639056_ext);
    EXPECT_EQ(PeriodFactor(Period::monthly, Period::weekly), 0.23076923094674556226_ext);
    EXPECT_NE(PeriodFactor(Period::monthly, Period::hourly),
              1.0_ext / PeriodFactor(Period::hourly, Period::monthly));
}

// Every factor as the ten bytes of its extended value, so that a digit lost from a decimal
// or a divisor shows: a decimal is rounded to extended as written, and 1/x divides by x so
// rounded.
struct FactorBits {
    char from;
    char to;
    std::uint16_t biasedExponent;
    std::uint64_t significand;
};

// A value is significand / 2^63 * 2^(exponent - 0x3FFF). For 40 the exponent 0x4004 gives 2^5 and
// the significand 0xA000000000000000 gives 1.25, so 1.25 * 32 = 40.
const FactorBits factorBits[] = {
    {'H', 'H', 0x3FFF, 0x8000000000000000}, // 1
    {'H', 'D', 0x4002, 0x8000000000000000}, // 8
    {'H', 'W', 0x4004, 0xA000000000000000}, // 40
    {'H', 'M', 0x4006, 0xAD55555547044B69}, // 173.33333333
    {'H', 'Y', 0x400A, 0x8200000000000000}, // 2080
    {'D', 'H', 0x3FFC, 0x8000000000000000}, // 0.125
    {'D', 'D', 0x3FFF, 0x8000000000000000}, // 1
    {'D', 'W', 0x4001, 0xA000000000000000}, // 5
    {'D', 'M', 0x4003, 0xC000000000000000}, // 24
    {'D', 'Y', 0x4007, 0x8200000000000000}, // 260
    {'W', 'H', 0x3FF9, 0xCCCCCCCCCCCCCCCD}, // 0.025
    {'W', 'D', 0x3FFC, 0xCCCCCCCCCCCCCCCD}, // 0.2
    {'W', 'W', 0x3FFF, 0x8000000000000000}, // 1
    {'W', 'M', 0x4001, 0x8AAAAAA8E0896D27}, // 4.33333333
    {'W', 'Y', 0x4004, 0xD000000000000000}, // 52
    {'M', 'H', 0x3FF7, 0xBD0BD0BD0D60775C}, // 1/173.333333333
    {'M', 'D', 0x3FFA, 0xAAAAAAAAAAAAAAAB}, // 1/24
    {'M', 'W', 0x3FFC, 0xEC4EC4EF5B7CCFE0}, // 1/4.33333333
    {'M', 'M', 0x3FFF, 0x8000000000000000}, // 1
    {'M', 'Y', 0x4002, 0xC000000000000000}, // 12
    {'Y', 'H', 0x3FF3, 0xFC0FC0FC0FC0FC10}, // 1/2080
    {'Y', 'D', 0x3FF6, 0xFC0FC0FC0FC0FC10}, // 1/260
    {'Y', 'W', 0x3FF9, 0x9D89D89D89D89D8A}, // 1/52
    {'Y', 'M', 0x3FFB, 0xAAAAAAAAAAAAAAAB}, // 1/12
    {'Y', 'Y', 0x3FFF, 0x8000000000000000}, // 1
};

TEST(PeriodConversion, EveryFactorHasItsExactBits) {
    for (const FactorBits& factor : factorBits) {
        const ExtendedBits bits = BitsOf(PeriodFactor(Lettered(factor.from), Lettered(factor.to)));
        EXPECT_FALSE(bits.negative);
        // Bits are compared instead of values so that a failure shows which part differs; std::hex
        // makes the message match the table's notation.
        EXPECT_EQ(bits.biasedExponent, factor.biasedExponent)
            << factor.from << " to " << factor.to << std::hex << ": 0x" << bits.biasedExponent;
        EXPECT_EQ(bits.significand, factor.significand)
            << factor.from << " to " << factor.to << std::hex << ": 0x" << bits.significand;
    }
}

// Hourly 1e35 fails on the yearly product, 2080 * 1e35 = 2.08e38, though its other products are
// far smaller; daily 1e36 fails likewise at 2.6e38. Yearly 1e38 passes because its factors are all
// 1 or less, so no product exceeds the entry.
TEST(PeriodConversion, ReportsAnyProductBeyondTheFigureRange) {
    EXPECT_THROW(ConvertPeriods(Period::hourly, Entered("1e35")), EOverflow);
    EXPECT_THROW(ConvertPeriods(Period::daily, Entered("1e36")), EOverflow);
    EXPECT_NO_THROW(ConvertPeriods(Period::yearly, Entered("1e38")));
}

} // namespace

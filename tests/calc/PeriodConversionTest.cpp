#include "PeriodConversion.h"
#include "CurrencyText.h"
#include "EntrySyntax.h"
#include "ExtendedBits.h"
#include "PeriodLetters.h"
#include "TestCurrencySettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <string>

namespace {

const CurrencySettings dollars = TestCurrencySettings();

Figure Entered(const char* text) {
    return ToFigure(ParseEntry(text).value);
}

struct ConversionCase {
    char period;
    const char* entry;
    std::array<const char*, periodCount> texts;
};

// The daily and monthly rows do not agree with the others: a month counts 24 days.
const ConversionCase conversions[] = {
    {'H', "10", {"$10.00", "$80.00", "$400.00", "$1,733.33", "$20,800.00"}},
    {'D', "100", {"$12.50", "$100.00", "$500.00", "$2,400.00", "$26,000.00"}},
    {'M', "2400", {"$13.85", "$100.00", "$553.85", "$2,400.00", "$28,800.00"}},
    {'W', "1000", {"$25.00", "$200.00", "$1,000.00", "$4,333.33", "$52,000.00"}},
    {'Y', "52000", {"$25.00", "$200.00", "$1,000.00", "$4,333.33", "$52,000.00"}},
    {'Y', "0", {"$0.00", "$0.00", "$0.00", "$0.00", "$0.00"}},
    {'H', "-10", {"($10.00)", "($80.00)", "($400.00)", "($1,733.33)", "($20,800.00)"}},
};

TEST(PeriodConversion, WritesTheFiveAmountsOfAnEntry) {
    for (const ConversionCase& conversion : conversions) {
        const GrossFigures gross =
            ConvertPeriods(Lettered(conversion.period), Entered(conversion.entry));
        for (std::size_t period = 0; period < periodCount; ++period) {
            EXPECT_EQ(CurrencyText(FromFigure(gross[period]), dollars), conversion.texts[period])
                << conversion.period << " " << conversion.entry << " period " << period;
        }
    }
}

TEST(PeriodConversion, KeepsTheEnteredFigureAndRoundsEachProduct) {
    const Figure entered = Entered("10");
    const GrossFigures gross = ConvertPeriods(Period::hourly, entered);
    EXPECT_EQ(gross[0], entered);
    EXPECT_EQ(FromFigure(gross[3]), FromFigure(ToFigure(10.0L * 173.33333333L)));
    EXPECT_NE(FromFigure(gross[3]), 10.0L * 173.33333333L);
}

TEST(PeriodConversion, MonthlyFactorsUseTheirOwnDivisors) {
    EXPECT_EQ(PeriodFactor(Period::monthly, Period::hourly), 0.0057692307692418639056L);
    EXPECT_EQ(PeriodFactor(Period::monthly, Period::weekly), 0.23076923094674556226L);
    EXPECT_NE(PeriodFactor(Period::monthly, Period::hourly),
              1.0L / PeriodFactor(Period::hourly, Period::monthly));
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
        EXPECT_EQ(bits.biasedExponent, factor.biasedExponent)
            << factor.from << " to " << factor.to << std::hex << ": 0x" << bits.biasedExponent;
        EXPECT_EQ(bits.significand, factor.significand)
            << factor.from << " to " << factor.to << std::hex << ": 0x" << bits.significand;
    }
}

TEST(PeriodConversion, ReportsAnyProductBeyondTheFigureRange) {
    EXPECT_THROW(ConvertPeriods(Period::hourly, Entered("1e35")), EOverflow);
    EXPECT_THROW(ConvertPeriods(Period::daily, Entered("1e36")), EOverflow);
    EXPECT_NO_THROW(ConvertPeriods(Period::yearly, Entered("1e38")));
}

} // namespace

#include "PeriodConversion.h"
#include "CurrencyText.h"
#include "EntrySyntax.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const CurrencySettings dollars{"$", 0, 0, ",", ".", 2};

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
            ConvertPeriods(*PeriodIndex(conversion.period), Entered(conversion.entry));
        for (std::size_t period = 0; period < periodCount; ++period) {
            EXPECT_EQ(CurrencyText(FromFigure(gross[period]), dollars), conversion.texts[period])
                << conversion.period << " " << conversion.entry << " period " << period;
        }
    }
}

TEST(PeriodConversion, KeepsTheEnteredFigureAndRoundsEachProduct) {
    const Figure entered = Entered("10");
    const GrossFigures gross = ConvertPeriods(*PeriodIndex('H'), entered);
    EXPECT_EQ(gross[0], entered);
    EXPECT_EQ(FromFigure(gross[3]), FromFigure(ToFigure(10.0L * 173.33333333L)));
    EXPECT_NE(FromFigure(gross[3]), 10.0L * 173.33333333L);
}

TEST(PeriodConversion, MonthlyFactorsUseTheirOwnDivisors) {
    const std::size_t monthly = *PeriodIndex('M');
    EXPECT_EQ(PeriodFactor(monthly, *PeriodIndex('H')), 0.0057692307692418639056L);
    EXPECT_EQ(PeriodFactor(monthly, *PeriodIndex('W')), 0.23076923094674556226L);
    EXPECT_NE(PeriodFactor(monthly, *PeriodIndex('H')),
              1.0L / PeriodFactor(*PeriodIndex('H'), monthly));
}

TEST(PeriodConversion, ReportsAnyProductBeyondTheFigureRange) {
    EXPECT_THROW(ConvertPeriods(*PeriodIndex('H'), Entered("1e35")), EOverflow);
    EXPECT_THROW(ConvertPeriods(*PeriodIndex('D'), Entered("1e36")), EOverflow);
    EXPECT_NO_THROW(ConvertPeriods(*PeriodIndex('Y'), Entered("1e38")));
}

TEST(PeriodConversion, KnowsOnlyTheFiveLetters) {
    EXPECT_EQ(PeriodIndex('H'), 0u);
    EXPECT_EQ(PeriodIndex('Y'), 4u);
    EXPECT_FALSE(PeriodIndex('h').has_value());
    EXPECT_FALSE(PeriodIndex('X').has_value());
}

} // namespace

#include "ExtendedPrecision.h"
#include "Calculator.h"
#include "EntrySyntax.h"
#include "TestCurrencySettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The control word a Windows thread starts with, but rounding upward: a 53-bit significand
// (bits 8 and 9: 10) and upward rounding (bits 10 and 11: 10), every exception masked.
constexpr std::uint16_t doubleUpward = 0x0A7F;
// The same with the overflow exception unmasked (bit 3 clear).
constexpr std::uint16_t doubleUpwardOverflowTraps = 0x0A77;

// Sets a control word for the life of the object, then restores the one before.
class CallerControlWord {
public:
    explicit CallerControlWord(std::uint16_t controlWord) : saved(X87ControlWord()) {
        SetX87ControlWord(controlWord);
    }
    ~CallerControlWord() { SetX87ControlWord(saved); }
    CallerControlWord(const CallerControlWord&) = delete;
    CallerControlWord& operator=(const CallerControlWord&) = delete;

private:
    std::uint16_t saved;
};

struct Step {
    std::optional<Period> period; // none: the step leaves the tax-bracket field
    const char* entry;
    const char* bracket;
};

// Entries whose reading, conversion, net amounts or currency text round differently with a
// 53-bit significand or rounding upward: most differences vanish when a Figure keeps 40 bits,
// but a net amount of 10^18 or more is written with 18 digits of a product never stored.
const Step steps[] = {
    {Period::hourly, "1733.333333", ""}, {Period::yearly, "123456789012.34", "4.9"},
    {Period::monthly, "2.675", "33.3"},  {std::nullopt, "", "17.25"},
    {Period::yearly, "3e20", "15"},      {std::nullopt, "", "0.000001"},
    {Period::weekly, "999.995", ""},     {Period::daily, "0.1", "12.5"},
    {Period::hourly, "1.7e18", "33.3"},  {Period::yearly, "1.7e38", ""},
    {Period::hourly, "1e5000", ""},      {Period::daily, "3e-39", "99.99"},
};
constexpr std::size_t overflowStep = 10;

struct Result {
    Outcome outcome;
    GrossFigures gross;
};

std::vector<Result> RunSteps(std::uint16_t callerControlWord) {
    Calculator calculator;
    calculator.Start();
    std::vector<Result> results;
    const CallerControlWord caller(callerControlWord);
    for (const Step& step : steps) {
        Outcome outcome = step.period ? calculator.Recalculate(*step.period, step.entry,
                                                               FieldEdit::edited, step.bracket)
                                      : calculator.TaxChange(step.bracket);
        EXPECT_EQ(X87ControlWord(), callerControlWord) << step.entry << " " << step.bracket;
        results.push_back({std::move(outcome), calculator.Gross()});
    }
    return results;
}

void ExpectSameResults(const std::vector<Result>& actual, const std::vector<Result>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t at = 0; at < actual.size(); ++at) {
        EXPECT_EQ(actual[at].outcome.amounts, expected[at].outcome.amounts) << at;
        EXPECT_EQ(actual[at].outcome.statusLine, expected[at].outcome.statusLine) << at;
        EXPECT_EQ(actual[at].outcome.grossNetLabel, expected[at].outcome.grossNetLabel) << at;
        EXPECT_EQ(actual[at].outcome.error, expected[at].outcome.error) << at;
        EXPECT_EQ(actual[at].gross, expected[at].gross) << at;
    }
}

TEST(ExtendedPrecisionTest, TheCallersControlWordChangesNoResult) {
    const FixedCurrencySettings settings;
    const std::vector<Result> expected = RunSteps(0x037F);
    ASSERT_TRUE(expected[overflowStep].outcome.error);
    ExpectSameResults(RunSteps(doubleUpward), expected);
    ExpectSameResults(RunSteps(doubleUpwardOverflowTraps), expected);
}

// Without the calculator's care the same entry reads differently, so the table above shows
// a control word that is not put right.
TEST(ExtendedPrecisionTest, TheControlWordMattersOutsideTheCalculator) {
    const Extended nearest = ParseEntry("1733.333333").value;
    Extended rounded;
    {
        const CallerControlWord caller(doubleUpward);
        rounded = ParseEntry("1733.333333").value;
    }
    EXPECT_NE(rounded, nearest);
}

} // namespace

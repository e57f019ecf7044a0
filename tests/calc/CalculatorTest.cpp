#include "Calculator.h"

#include "ExtendedLiteral.h"
#include "GrossFigureCases.h"
#include "PeriodLetters.h"
#include "TestCurrencySettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::array<std::string, periodCount>;

const std::string blank = " ";
const std::string overflow = "Floating point overflow.";
const Texts hourly10 = {"$10.00", "$80.00", "$400.00", "$1,733.33", "$20,800.00"};
const Texts daily100 = {"$12.50", "$100.00", "$500.00", "$2,400.00", "$26,000.00"};
// A character beyond the first plane, in UTF-8.
const std::string moneyBag = "\xF0\x9F\x92\xB0";

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Every test runs under the same currency settings: $ ahead, two decimals, comma groups and
// negatives in parentheses.
class CalculatorTest : public testing::Test {
protected:
    void SetUp() override { calculator.Start(); }

    // An accepted amount, so that there is a salary to work on.
    void EnterSalary(char period, const char* amount) {
        ASSERT_TRUE(calculator.Recalculate(Lettered(period), amount, FieldEdit::edited, "").amounts)
            << amount;
    }

    FixedCurrencySettings settings;
    Calculator calculator;
};

// The state and every text an outcome carries, checked at once.
void ExpectOutcome(const Outcome& outcome, const std::optional<Texts>& amounts,
                   const std::string& status, const std::optional<std::string>& label,
                   bool beep = false, const std::optional<std::string>& error = std::nullopt) {
    EXPECT_EQ(outcome.amounts, amounts);
    EXPECT_EQ(outcome.statusLine, status);
    EXPECT_EQ(outcome.grossNetLabel, label);
    EXPECT_EQ(outcome.beep, beep);
    EXPECT_EQ(outcome.error, error);
    if (amounts) {
        EXPECT_EQ(outcome.rejectedAt, 0u);
    }
}

TEST_F(CalculatorTest, StartsWithTheWelcomeAndNoSalary) {
    EnterSalary('H', "10");
    const Outcome start = calculator.Start();
    ExpectOutcome(start, std::nullopt, "Welcome to Paytrove", " ");
    EXPECT_FALSE(calculator.SalaryValid());
    EXPECT_EQ(calculator.Gross(), GrossFigures{});
}

TEST_F(CalculatorTest, ConvertsAnEntryIntoAllFivePeriods) {
    for (const GrossFigureCase& row : grossFigureCases) {
        SCOPED_TRACE(row.entry);
        calculator.Start();
        const Outcome outcome =
            calculator.Recalculate(Lettered(row.period), row.entry, FieldEdit::edited, "");
        ExpectOutcome(outcome,
                      Texts{row.texts[0], row.texts[1], row.texts[2], row.texts[3], row.texts[4]},
                      blank, "Gross Income");
        EXPECT_EQ(calculator.Gross(), row.Expected());
        EXPECT_TRUE(calculator.SalaryValid());
    }
}

TEST_F(CalculatorTest, ReadsOnlyTheFirst255CharactersOfAnEntry) {
    const std::string entry = std::string(250, ' ') + "12345678";
    ExpectOutcome(
        calculator.Recalculate(Period::hourly, entry, FieldEdit::edited, ""),
        Texts{"$12,345.00", "$98,760.00", "$493,800.00", "$2,139,800.00", "$25,677,600.00"}, blank,
        "Gross Income");
}

struct RejectionCase {
    std::string text;
    std::size_t position;
};

// The outcome tells where the syntax stopped, for a front end that cannot leave the text
// in its field; the place counts the characters the field hands on.
const RejectionCase rejectionCases[] = {
    {"$80.00", 1}, {"1,000", 2}, {"12.", 4}, {"", 1},    {"\t5", 1},
    {"abc", 1},    {"10 ", 3},   {"1e", 3},  {"--1", 2}, {std::string(300, ' ') + "1", 256},
};

TEST_F(CalculatorTest, RejectedEntriesOnlyBlankTheStatusLine) {
    EnterSalary('H', "10");
    const GrossFigures before = calculator.Gross();
    for (const RejectionCase& row : rejectionCases) {
        SCOPED_TRACE(row.text);
        const Outcome outcome =
            calculator.Recalculate(Period::daily, row.text, FieldEdit::edited, "15");
        ExpectOutcome(outcome, std::nullopt, blank, std::nullopt);
        EXPECT_EQ(outcome.rejectedAt, row.position);
        EXPECT_EQ(calculator.Gross(), before);
    }
}

TEST_F(CalculatorTest, RejectedEntryBeforeAnySalaryLeavesNone) {
    const Outcome outcome = calculator.Recalculate(Period::hourly, "", FieldEdit::edited, "");
    ExpectOutcome(outcome, std::nullopt, blank, std::nullopt);
    EXPECT_EQ(outcome.rejectedAt, 1u);
    EXPECT_FALSE(calculator.SalaryValid());
}

// What the window shows under the C locale's settings: no symbol, no decimals.
const CurrencySettings cLocale{"", 0, 0, ",", ".", 0};

struct UneditedCase {
    CurrencySettings settings;
    std::string entry;
};

// The program's own texts that read as entries: all of them without a symbol, and from
// 10^18 on the E-notation under any settings.
const UneditedCase uneditedCases[] = {
    {cLocale, "10"},
    {cLocale, "10.5"},
    {TestCurrencySettings(), "1e20"},
};

TEST_F(CalculatorTest, LeavingAFieldTheProgramWroteChangesNothing) {
    for (const UneditedCase& row : uneditedCases) {
        SCOPED_TRACE(row.entry);
        ProcessCurrencySettings() = row.settings;
        calculator.Start();
        const Texts shown =
            *calculator.Recalculate(Period::hourly, row.entry, FieldEdit::edited, "10").amounts;
        const GrossFigures gross = calculator.Gross();
        for (Period period : allPeriods) {
            ExpectOutcome(
                calculator.Recalculate(period, shown[IndexOf(period)], FieldEdit::unedited, "10"),
                std::nullopt, blank, std::nullopt);
            EXPECT_EQ(calculator.Gross(), gross);
        }
    }
}

TEST_F(CalculatorTest, AnEditedFieldIsReadEvenWhereItHoldsWhatTheProgramWrote) {
    ProcessCurrencySettings() = cLocale;
    ASSERT_EQ(calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "10").amounts,
              (Texts{"9", "72", "360", "1,560", "18,720"}));
    ExpectOutcome(calculator.Recalculate(Period::hourly, "9", FieldEdit::edited, "10"),
                  Texts{"8", "65", "324", "1,404", "16,848"}, blank, "Net Income");
}

struct OverflowCase {
    char period;
    std::string entry;
};

// Whether the entry itself or one of its conversions leaves the Figure range, and whether
// the text is accepted or only its digits so far are too large: nothing is stored.
const OverflowCase overflowCases[] = {
    {'H', "1e35"}, // the yearly product
    {'D', "1e36"}, // the weekly product onwards
    {'Y', "2e38"}, // the entry itself
    {'W', std::string(39, '9') + "x"},
    {'M', "1e6000"}, // beyond the extended range as well
};

TEST_F(CalculatorTest, AnOverflowingEntryChangesNothingButTheStatusLine) {
    for (const OverflowCase& row : overflowCases) {
        SCOPED_TRACE(row.entry);
        EnterSalary('H', "10");
        const GrossFigures before = calculator.Gross();
        ExpectOutcome(
            calculator.Recalculate(Lettered(row.period), row.entry, FieldEdit::edited, "15"),
            std::nullopt, blank, std::nullopt, false, overflow);
        EXPECT_EQ(calculator.Gross(), before);
        EXPECT_TRUE(calculator.SalaryValid());
    }
}

TEST_F(CalculatorTest, AFirstEntryThatOverflowsLeavesNoSalary) {
    calculator.Recalculate(Period::hourly, "1e35", FieldEdit::edited, "");
    EXPECT_FALSE(calculator.SalaryValid());
    EXPECT_EQ(calculator.Gross(), GrossFigures{});
    ExpectOutcome(calculator.TaxChange(""), std::nullopt, "Salary data isn't valid.", std::nullopt,
                  true);
}

struct NetCase {
    std::string bracket;
    std::string yearly;
    std::string comment;
};

// After a yearly entry of a million millions; from 10^18 on an amount takes the plain
// exponent form. The net factor is held as a Figure, so 15
// leaves 0.8500000000003638 and the cents show it.
const NetCase netCases[] = {
    {"15", "$850,000,000,000.36", " "},
    {" 15", "$850,000,000,000.36", " "},
    {"+1.5e1", "$850,000,000,000.36", " "},
    {"0", "$1,000,000,000,000.00", "So you bank on the Grand Cayman Islands, ay?"},
    {"-0", "$1,000,000,000,000.00", "So you bank on the Grand Cayman Islands, ay?"},
    {"4.9", "$951,000,000,000.02", "So you bank on the Grand Cayman Islands, ay?"},
    {"5", "$949,999,999,999.82", " "},
    {"45", "$550,000,000,000.18", "Where do you live, Sweden?"},
    {"80", "$200,000,000,000.05", "Where do you live, Sweden?"},
    {"99.9", "$999,999,999.77", "Let me guess... child support for 14 kids?"},
    {"100", "$0.00", "Get real, it's never THAT bad!"},
    {"150", "($500,000,000,000.00)", "Get real, it's never THAT bad!"},
    {"1.7e38", "-1.69999999999982223E48", "Get real, it's never THAT bad!"},
};

TEST_F(CalculatorTest, NetIncomeFollowsTheBracket) {
    EnterSalary('Y', "1000000000000");
    const GrossFigures gross = calculator.Gross();
    for (const NetCase& row : netCases) {
        SCOPED_TRACE(row.bracket);
        const Outcome net = calculator.TaxChange(row.bracket);
        ASSERT_TRUE(net.amounts);
        EXPECT_EQ((*net.amounts)[4], row.yearly);
        EXPECT_EQ(net.statusLine, row.comment);
        EXPECT_EQ(net.grossNetLabel, "Net Income");
        EXPECT_FALSE(net.beep);
        EXPECT_EQ(calculator.Gross(), gross);
        // The same bracket again gives the same texts: the gross figures never change.
        EXPECT_EQ(calculator.TaxChange(row.bracket).amounts, net.amounts);
    }
}

TEST_F(CalculatorTest, AnEmptyBracketShowsGrossAgain) {
    EnterSalary('H', "10");
    ExpectOutcome(calculator.TaxChange(""), hourly10, blank, "Gross Income");
}

TEST_F(CalculatorTest, AnEntryWithABracketEndsInNetAmounts) {
    ExpectOutcome(calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "15"),
                  Texts{"$8.50", "$68.00", "$340.00", "$1,473.33", "$17,680.00"}, blank,
                  "Net Income");
    EXPECT_EQ(FromFigure(calculator.Gross()[0]), 10.0_ext);
}

TEST_F(CalculatorTest, NoSalaryYetIsReportedWhateverTheBracket) {
    for (const char* bracket : {"", "15", "15%"}) {
        ExpectOutcome(calculator.TaxChange(bracket), std::nullopt, "Salary data isn't valid.",
                      std::nullopt, true);
    }
}

TEST_F(CalculatorTest, RejectedBracketsAreReportedWithABeep) {
    EnterSalary('H', "10");
    for (const std::string& bracket :
         std::vector<std::string>{"15%", "15.", "15,5", "-15", "15 ", "   ", "<b>15</b>",
                                  std::string(4074, 'x'), Repeat(moneyBag, 2037)}) {
        SCOPED_TRACE(bracket.substr(0, 20));
        ExpectOutcome(calculator.TaxChange(bracket), std::nullopt,
                      bracket + " is not a valid entry.", std::nullopt, true);
    }
}

TEST_F(CalculatorTest, AnEntryWithARejectedBracketLeavesGrossLabelled) {
    ExpectOutcome(calculator.Recalculate(Period::daily, "100", FieldEdit::edited, "15%"), daily100,
                  "15% is not a valid entry.", "Gross Income", true);
    EXPECT_TRUE(calculator.SalaryValid());
}

struct BracketErrorCase {
    std::string bracket;
    std::string error;
};

// The bracket is stored before it is judged, so digits that overflow beat the rejection;
// and a rejection message over the formatting limit cannot be built.
const BracketErrorCase bracketErrorCases[] = {
    {"1e39", overflow},
    {"-1e39", overflow},
    {std::string(39, '9') + "%", overflow},
    {std::string(4075, 'x'), "Format result longer than 4096 characters."},
    // Two UTF-16 units each: 2038 of them and the message's 22 characters pass the limit.
    {Repeat(moneyBag, 2038), "Format result longer than 4096 characters."},
};

TEST_F(CalculatorTest, BracketErrorsEndTheCalculation) {
    EnterSalary('H', "10");
    for (const BracketErrorCase& row : bracketErrorCases) {
        SCOPED_TRACE(row.bracket.substr(0, 20));
        ExpectOutcome(calculator.TaxChange(row.bracket), std::nullopt, blank, std::nullopt, false,
                      row.error);
        // After an accepted entry the gross amounts stay, labelled as such.
        ExpectOutcome(calculator.Recalculate(Period::daily, "100", FieldEdit::edited, row.bracket),
                      daily100, blank, "Gross Income", false, row.error);
    }
}

} // namespace

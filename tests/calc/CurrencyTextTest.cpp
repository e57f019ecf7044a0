/*
 * Pins down the text CurrencyText makes of an amount: rounding, grouping, layout patterns, the
 * exponent form and independence from the process locale. Amounts mostly start as entry text read
 * by ParseEntry, and a test chooses whether they also pass through the narrower Figure, because
 * the difference shows in the digits. Most tests hand their settings in; one changes the
 * process-wide record and another the C locale, and both must put the old state back for the tests
 * that follow.
 */
#include "CurrencyText.h"
#include "EntrySyntax.h"
#include "ExtendedLiteral.h"
#include "Figure.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The amount as the calculator holds it after an entry: parsed, then stored as a Figure.
Extended Stored(const char* text) {
    // The detour through Figure loses precision on purpose: 2.675 comes back as
    // 2.6749999999992724, which is what the calculator would format.
    return FromFigure(ToFigure(ParseEntry(text).value));
}

// The parsed amount before any storing.
Extended Entered(const char* text) {
    return ParseEntry(text).value;
}

// Patterns and separators stay at their defaults: symbol ahead, negatives in parentheses, commas
// between groups and a decimal point.
CurrencySettings Dollars(std::uint8_t decimals = 2) {
    CurrencySettings settings;
    settings.Symbol = "$";
    settings.Decimals = decimals;
    return settings;
}

struct TextCase {
    Extended value;
    std::uint8_t decimals;
    const char* expected;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        // The rows share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CurrencyText(c.value, Dollars(c.decimals)), c.expected);
    }
}

TEST(CurrencyTextTest, RoundsHalvesAwayFromZero) {
    // 0.125 and 2.5 are exact in binary and so true halves: they must give 0.13 and 3, where
    // rounding halves to even would give 0.12 and 2. The negative rows show that the size is
    // rounded and the sign put on afterwards.
    ExpectTexts({
        {Stored("1733.333333"), 2, "$1,733.33"},
        {Stored("-1733.333333"), 2, "($1,733.33)"},
        {Stored("0.125"), 2, "$0.13"},
        {Stored("-0.125"), 2, "($0.13)"},
        {Stored("2.5"), 0, "$3"},
        {Stored("12.5"), 0, "$13"},
        {Stored("0.5"), 0, "$1"},
        {Stored("-0.5"), 0, "($1)"},
        {Stored("0.4"), 0, "$0"},
        {Stored("0.005"), 2, "$0.01"},
        {Stored("-0.005"), 2, "($0.01)"},
        {Stored("0.004"), 2, "$0.00"},
        {Stored("1733.333333"), 3, "$1,733.333"},
    });
}

TEST(CurrencyTextTest, JudgesHalvesOnEighteenExactDigits) {
    // The value is first brought to 18 significant digits and then rounded to the decimals asked
    // for. Entered 2.675 becomes 2.67500000000000000 in the first step, a half that goes up to
    // 2.68; the stored one is still visibly below the half and gives 2.67.
    ExpectTexts({
        // Stored just below the half: 2.6749999999992724 and 1.0049999999991996.
        {Stored("2.675"), 2, "$2.67"},
        {Stored("1.005"), 2, "$1.00"},
        // The extended values nearest to these lie below the half only after the 18th digit.
        {Entered("2.675"), 2, "$2.68"},
        {Entered("1.005"), 2, "$1.01"},
        {Stored("123456789012.34"), 2, "$123,456,789,012.38"},
        {Entered("123456789012.34"), 2, "$123,456,789,012.34"},
    });
}

TEST(CurrencyTextTest, CarriesThroughNines) {
    // A carry can lengthen the number and so add a group: 999.995 turns into 1,000.00. In 0.0096
    // it moves into a decimal place that held a leading zero.
    ExpectTexts({
        {Stored("999.995"), 2, "$1,000.00"},
        {Stored("0.996"), 2, "$1.00"},
        {Stored("99999.5"), 0, "$100,000"},
        {Stored("0.0096"), 2, "$0.01"},
    });
}

TEST(CurrencyTextTest, WritesZeroAndTinyAmountsInThePositiveLayout) {
    // The sign is dropped once the rounded digits are all zero, so -0.004 gives "$0.00" and not
    // "($0.00)". The same goes for negative zero and for the smallest values the type can hold.
    ExpectTexts({
        {0, 2, "$0.00"},
        {0, 0, "$0"},
        {-0.0_ext, 2, "$0.00"},
        {Stored("-0.004"), 2, "$0.00"},
        {Stored("-0.0004"), 2, "$0.00"},
        {Stored("-0.4"), 0, "$0"},
        {std::numeric_limits<Extended>::min(), 2, "$0.00"},
        {-std::numeric_limits<Extended>::min(), 2, "$0.00"},
        {std::numeric_limits<Extended>::denorm_min(), 18, "$0.000000000000000000"},
        {-std::numeric_limits<Extended>::denorm_min(), 0, "$0"},
    });
}

TEST(CurrencyTextTest, GroupsIntegerDigitsAndPadsDecimals) {
    // The last row has 18 integer digits, the most this layout writes; from 10^18 on the exponent
    // form takes over.
    ExpectTexts({
        {Stored("0.05"), 2, "$0.05"},
        {Stored("100"), 2, "$100.00"},
        {Stored("1000"), 2, "$1,000.00"},
        {Stored("123456"), 2, "$123,456.00"},
        {Stored("1234567.891"), 2, "$1,234,567.89"},
        {Stored("1e17"), 2, "$100,000,000,000,000,000.00"},
        {Stored("999999999999737856"), 2, "$999,999,999,999,737,856.00"},
    });
}

TEST(CurrencyTextTest, ShowsAtMostEighteenDecimals) {
    // An amount has just 18 significant digits to give. In 1733.333333 the integer part uses four,
    // so 14 decimals carry digits and the last four of the 18 shown are zeros.
    ExpectTexts({
        {Stored("0.1"), 18, "$0.100000000000022737"},
        // 0.05000000000001136868...: 17 digits remain after the leading zero decimal.
        {Stored("0.05"), 18, "$0.050000000000011369"},
        {Stored("1733.333333"), 20, "$1,733.333333000540730000"},
        {Stored("1733.333333"), 255, "$1,733.333333000540730000"},
        // Rounding looks at all the decimals asked for, so the 18 shown are cut, not rounded.
        {Stored("0.05"), 20, "$0.050000000000011368"},
        {Stored("1e-30"), 18, "$0.000000000000000000"},
    });
}

TEST(CurrencyTextTest, WritesTheExponentFormFromTenToTheEighteenth) {
    // This form takes neither the symbol nor the negative pattern, just a leading minus, and it
    // ignores the number of decimals: 2.5e30 with 18 decimals is still "2.5E30", without trailing
    // zeros.
    ExpectTexts({
        {Stored("1000000000000786432"), 2, "1.00000000000078643E18"},
        {Stored("2.08e18"), 2, "2.08000000000104858E18"},
        {Stored("-3e20"), 2, "-2.99999999999845859E20"},
        {Entered("1e18"), 2, "1E18"},
        {Entered("-3e20"), 0, "-3E20"},
        {Entered("2.5e30"), 18, "2.5E30"},
        {std::numeric_limits<Extended>::max(), 2, "1.18973149535723177E4932"},
        // Rounding to 18 digits can itself reach 10^18; an exact half goes to the even digit.
        {Entered("999999999999999999.5"), 2, "1E18"},
        {Entered("999999999999999998.5"), 2, "$999,999,999,999,999,998.00"},
    });
}

TEST(CurrencyTextTest, WritesNonFiniteValuesWithoutDigits) {
    // As in the exponent form, a negative infinity gets a minus sign and no parentheses.
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(CurrencyText(infinity, Dollars()), "INF");
    EXPECT_EQ(CurrencyText(-infinity, Dollars()), "-INF");
    EXPECT_EQ(CurrencyText(std::numeric_limits<Extended>::quiet_NaN(), Dollars()), "NAN");
}

struct PatternCase {
    std::uint8_t pattern;
    const char* expected;
};

TEST(CurrencyTextTest, LaysOutEveryPattern) {
    // Numbers past the last pattern act like the last one: 4 and 255 read as 3 here, and 16 and
    // 255 read as 15 among the negative patterns.
    const PatternCase positive[] = {
        {0, "$5.00"}, {1, "5.00$"}, {2, "$ 5.00"}, {3, "5.00 $"}, {4, "5.00 $"}, {255, "5.00 $"},
    };
    for (const PatternCase& c : positive) {
        CurrencySettings settings = Dollars();
        settings.PositivePattern = c.pattern;
        // Without the conversion to int the byte would be printed as a character.
        SCOPED_TRACE(testing::Message() << "pattern " << int{c.pattern});
        EXPECT_EQ(CurrencyText(5, settings), c.expected);
    }
    const PatternCase negative[] = {
        {0, "($5.00)"},   {1, "-$5.00"},    {2, "$-5.00"},     {3, "$5.00-"},   {4, "(5.00$)"},
        {5, "-5.00$"},    {6, "5.00-$"},    {7, "5.00$-"},     {8, "-5.00 $"},  {9, "-$ 5.00"},
        {10, "5.00 $-"},  {11, "$ 5.00-"},  {12, "$ -5.00"},   {13, "5.00- $"}, {14, "($ 5.00)"},
        {15, "(5.00 $)"}, {16, "(5.00 $)"}, {255, "(5.00 $)"},
    };
    for (const PatternCase& c : negative) {
        CurrencySettings settings = Dollars();
        settings.NegativePattern = c.pattern;
        SCOPED_TRACE(testing::Message() << "pattern " << int{c.pattern});
        EXPECT_EQ(CurrencyText(-5, settings), c.expected);
    }
}

TEST(CurrencyTextTest, LeavesTheLettersOfTheSymbolAlone) {
    CurrencySettings settings = Dollars();
    // Capital letters in the symbol would expose a layout that swaps placeholder letters after the
    // symbol is already in place.
    settings.Symbol = "NOK";
    settings.PositivePattern = 2;
    settings.NegativePattern = 14;
    EXPECT_EQ(CurrencyText(5, settings), "NOK 5.00");
    EXPECT_EQ(CurrencyText(-5, settings), "(NOK 5.00)");
    settings.Symbol = "SN";
    settings.NegativePattern = 8;
    EXPECT_EQ(CurrencyText(-5, settings), "-5.00 SN");
}

TEST(CurrencyTextTest, FollowsTheSeparatorsOfTheSettings) {
    CurrencySettings kroner;
    kroner.Symbol = "kr";
    kroner.PositivePattern = 3;
    kroner.NegativePattern = 8;
    kroner.GroupSeparator = ".";
    kroner.DecimalPoint = ",";
    kroner.Decimals = 2;
    EXPECT_EQ(CurrencyText(Stored("1234567.891"), kroner), "1.234.567,89 kr");
    EXPECT_EQ(CurrencyText(-5, kroner), "-5,00 kr");
    // The exponent form has no groups and no symbol, but it does use the decimal point of the
    // settings.
    EXPECT_EQ(CurrencyText(Stored("2.08e18"), kroner), "2,08000000000104858E18");

    CurrencySettings euros = kroner;
    euros.Symbol = "\u20AC";
    // These separators take several bytes each in UTF-8, so the groups must be counted in digits
    // and not in bytes of the finished text.
    euros.GroupSeparator = "\u202F";
    euros.DecimalPoint = "\u066B";
    EXPECT_EQ(CurrencyText(Stored("-1234567.891"), euros), "-1\u202F234\u202F567\u066B89 \u20AC");
}

TEST(CurrencyTextTest, UsesTheDefaultsWhenTheLocaleSuppliesNothing) {
    CurrencySettings defaults;
    EXPECT_EQ(CurrencyText(Stored("1733.333333"), defaults), "1,733");
    EXPECT_EQ(CurrencyText(-5, defaults), "(5)");
    // Pattern 7 acts like 3, amount, space, symbol; the space stays even though the symbol is
    // empty.
    defaults.PositivePattern = 7;
    EXPECT_EQ(CurrencyText(5, defaults), "5 ");
}

TEST(CurrencyTextTest, ReadsTheProcessWideSettings) {
    CurrencySettings& process = ProcessCurrencySettings();
    // A copy, not a reference, since the record itself is overwritten next. The checks below are
    // EXPECT and not ASSERT, so a failure still reaches the line that restores it.
    const CurrencySettings saved = process;
    process = Dollars();
    EXPECT_EQ(CurrencyText(Stored("-1733.333333")), "($1,733.33)");
    // The change is made in place and must show in the very next text, so the settings cannot be
    // cached between calls.
    process.Decimals = 0;
    EXPECT_EQ(CurrencyText(Stored("-1733.333333")), "($1,733)");
    process = saved;
}

TEST(CurrencyTextTest, AcceptsItsOwnPlainTextAgain) {
    const Extended amount = Stored("5");
    CurrencySettings plain = Dollars();
    // Without the symbol, 5 is written as "5.00", which the entry syntax accepts. With it, the
    // text is rejected at its first character, as the last check shows.
    plain.Symbol.clear();
    const Entry entry = ParseEntry(CurrencyText(amount, plain));
    EXPECT_TRUE(entry.accepted());
    EXPECT_EQ(entry.value, amount);
    EXPECT_EQ(ParseEntry(CurrencyText(Stored("1733.333333"), Dollars())).position, 1u);
}

// Restores the process locale however the test ends.
class ProcessLocale {
public:
    // A null locale name just asks for the current one. The answer is copied because a later
    // setlocale call may overwrite the string it points to.
    ProcessLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~ProcessLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    // A copy would restore the locale a second time, at a moment nobody chose.
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

private:
    std::string saved_;
};

std::vector<std::string> TextsOfSampleEntries() {
    const char* const entries[] = {"1733.333333", "-0.125", "2.675",  "1234567.891", "0.05",
                                   "2.08e18",     "-3e20",  "1.7e38", "1e18",        "12.5x",
                                   "1,5",         "1.5E+3", "  7"};
    CurrencySettings settings = Dollars();
    std::vector<std::string> texts;
    for (const char* text : entries) {
        const Entry entry = ParseEntry(text);
        // Each line joins the place where parsing stopped, the text of the parsed value and the
        // text after storing as a Figure, so one comparison covers reading, storing and writing.
        // Rejected entries such as "12.5x" take part with the value read so far.
        texts.push_back(std::to_string(entry.position) + " " + CurrencyText(entry.value, settings) +
                        " " + CurrencyText(FromFigure(ToFigure(entry.value)), settings));
    }
    return texts;
}

// Entries read by way of the standard library's conversions: powers of ten beyond 10^27
// and quotients below the extended range.
std::vector<Extended> ValuesOfFarEntries() {
    // The last entry is 10^4000 scaled by 10^-4035, so its value is an ordinary 10^-35 although
    // both parts are far out of the usual range. 1e-4940 lies below the smallest normal extended
    // value.
    const std::string entries[] = {"1.5e300", "-2.5e-300", "1e-4940",
                                   "1" + std::string(4000, '0') + "e-4035"};
    std::vector<Extended> values;
    for (const std::string& text : entries) {
        values.push_back(ParseEntry(text).value);
    }
    return values;
}

TEST(CurrencyTextTest, IgnoresTheProcessLocale) {
    // Declared first, so that the early returns of ASSERT_NE and GTEST_SKIP restore the locale
    // too.
    const ProcessLocale restore;
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    // The results under the "C" locale are the yardstick, so they must be taken before the switch
    // below.
    const std::vector<std::string> plain = TextsOfSampleEntries();
    const std::vector<Extended> farValues = ValuesOfFarEntries();
    // glibc's name for a locale with a decimal comma, then the Windows C run-time's.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "German_Germany.1252") == nullptr) {
        GTEST_SKIP() << "no German locale is installed";
    }
    EXPECT_EQ(TextsOfSampleEntries(), plain);
    EXPECT_EQ(ValuesOfFarEntries(), farValues);
    EXPECT_EQ(CurrencyText(Stored("1234567.891"), Dollars()), "$1,234,567.89");
    // A parser that followed the locale would now take the comma as a decimal sign; stopping at
    // position 2 shows that it does not.
    EXPECT_EQ(ParseEntry("1,5").position, 2u);
    EXPECT_EQ(ParseEntry("1.5").value, 1.5_ext);
}

} // namespace

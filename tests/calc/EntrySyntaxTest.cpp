#include "EntrySyntax.h"
#include "BinaryValues.h"
#include "DecimalConversion.h"
#include "ExactExpansion.h"
#include "ExtendedLiteral.h"
#include "Figure.h"

#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

// significand x 2^exponent, exactly.
Extended Bits(std::uint64_t significand, int exponent) {
    return ScaledByTwo(Extended(significand), exponent);
}

struct ParseCase {
    std::string text;
    std::size_t position;
    Extended value;
};

void ExpectParses(const ParseCase& c) {
    SCOPED_TRACE("\"" + c.text + "\"");
    const Entry entry = ParseEntry(c.text);
    EXPECT_EQ(entry.position, c.position);
    EXPECT_EQ(entry.value, c.value);
}

TEST(EntrySyntaxTest, ReadsTheDocumentedExamples) {
    const ParseCase cases[] = {
        {"5", 0, 5},         {"12.50", 0, 12.5_ext}, {".5", 0, 0.5_ext}, {"+3", 0, 3},
        {"-3", 0, -3},       {"  7", 0, 7},          {"007", 0, 7},      {"1.e5", 0, 100000},
        {"1.5E+3", 0, 1500}, {"25e-2", 0, 0.25_ext}, {"E5", 0, 0},       {"", 1, 0},
        {"   ", 4, 0},       {"12.", 4, 12},         {".", 2, 0},        {"-", 2, 0},
        {"7 ", 2, 7},        {"1,000", 2, 1},        {"1,5", 2, 1},      {"$5", 1, 0},
        {"15%", 3, 15},      {"1e", 3, 1},           {"1e+", 4, 1},      {"12.5x", 5, 125},
        {"1.5.5", 4, 15},    {"- 5", 2, 0},          {"--5", 2, 0},      {"\t5", 1, 0},
    };
    for (const ParseCase& c : cases) {
        ExpectParses(c);
    }
}

TEST(EntrySyntaxTest, AcceptsOptionalPartsAndRejectsStrayCharacters) {
    // Currency texts come back rejected, and only code 32 counts as a blank.
    const ParseCase cases[] = {
        {"12.e3", 0, 12000}, {".e3", 0, 0},         {"-e2", 0, 0},        {"+.5e1", 0, 5},
        {"5.00", 0, 5},      {"1e-0", 0, 1},        {"0.000", 0, 0},      {" -", 3, 0},
        {"+", 2, 0},         {"-.", 3, 0},          {"+-5", 2, 0},        {"5-", 2, 5},
        {"(5)", 1, 0},       {"1 000", 2, 1},       {"-7x", 3, 7},        {"1e5x", 4, 1},
        {"1e+x", 4, 1},      {"1e--5", 4, 1},       {"1e5.5", 4, 1},      {"1E5e5", 4, 1},
        {"12.5 ", 5, 125},   {".x", 2, 0},          {"1\n", 2, 1},        {"\u00A05", 1, 0},
        {"$1,733.33", 1, 0}, {"1.733,33", 6, 1733}, {"(1,733.33)", 1, 0}, {"1,733.33-", 2, 1},
    };
    for (const ParseCase& c : cases) {
        ExpectParses(c);
    }
}

TEST(EntrySyntaxTest, NegativeZeroIsStoredAsZero) {
    const Entry entry = ParseEntry("-0");
    EXPECT_TRUE(entry.accepted());
    EXPECT_EQ(entry.value, 0);
    EXPECT_EQ(ToFigure(entry.value), Figure{});
}

TEST(EntrySyntaxTest, RoundsAfterEveryDigit) {
    // Correctly rounded, this would end in ...d9; ten times and plus the digit, each rounded,
    // it ends one unit lower.
    EXPECT_EQ(ParseEntry("8997940142047901364725").value, Bits(0xf3e3c083080082d8, 9));
    // Leading zeros in the fraction only add to the count of fraction digits.
    EXPECT_EQ(ParseEntry("0.0000000000000000000000000000000000000001e40").value, 1);
}

TEST(EntrySyntaxTest, ScalesOnceByTheNearestPowerOfTen) {
    // Both differ by one unit from the correctly rounded product and quotient.
    EXPECT_EQ(ParseEntry("29725e52").value, Bits(0xc1f6f4f6111a8f45, 124));
    EXPECT_EQ(ParseEntry("453790e-28").value, Bits(0xdb707b259dceca23, -138));
    EXPECT_EQ(ParseEntry("-453790e-28").value, -Bits(0xdb707b259dceca23, -138));
    // Powers up to 10^27 are exact, so these are correctly rounded.
    EXPECT_EQ(ParseEntry("1733.333333").value, 1733333333.0_ext / 1000000.0_ext);
    EXPECT_EQ(ParseEntry("1e27").value, 1e27_ext);
}

// The extended value nearest to 10^exponent: the core's, once the exact expansion has
// shown it to be the nearest (once for each exponent).
Extended NearestPowerOfTen(std::int64_t exponent) {
    static std::map<std::int64_t, Extended> judged;
    const auto [place, added] = judged.try_emplace(exponent, PowerOfTen(exponent));
    if (added) {
        EXPECT_TRUE(IsNearestExtended(place->second, {"1", static_cast<int>(exponent)}))
            << exponent;
    }
    return place->second;
}

// The value rules read as plainly as they are written: ten times and plus each digit in
// extended precision, then one multiplication or division by the nearest power of ten.
Extended PlainValue(const std::string& digits, std::int64_t k, bool negative) {
    Extended value = 0;
    for (const char digit : digits) {
        value = value * 10;
        value = value + (digit - '0');
    }
    if (k != 0 && value != 0) {
        value = k > 0 ? value * NearestPowerOfTen(k) : value / NearestPowerOfTen(-k);
    }
    return negative ? -value : value;
}

// Texts of every shape the reader takes a shortcut for (runs of up to and beyond eight
// and nineteen digits, powers up to and beyond 10^27) against the plain reading.
TEST(EntrySyntaxTest, AgreesWithThePlainReading) {
    std::mt19937 random(29);
    const auto digits = [&random](unsigned count) {
        std::string text;
        for (unsigned i = 0; i < count; ++i) {
            text += static_cast<char>('0' + random() % 10);
        }
        return text;
    };
    for (int i = 0; i < 20'000; ++i) {
        const bool negative = random() % 4 == 0;
        const std::string whole = digits(random() % 24);
        const std::string fraction = digits(random() % 24);
        const int exponent = static_cast<int>(random() % 81) - 40;
        const bool hasExponent = whole.empty() || random() % 3 == 0;
        std::string text = negative ? "-" : "";
        text += whole;
        if (!fraction.empty()) {
            text += "." + fraction;
        }
        if (hasExponent) {
            text += 'e';
            text += std::to_string(exponent);
        }
        const std::int64_t k =
            (hasExponent ? exponent : 0) - static_cast<std::int64_t>(fraction.size());
        const Entry entry = ParseEntry(text);
        ASSERT_EQ(entry.position, 0u) << text;
        ASSERT_EQ(entry.value, PlainValue(whole + fraction, k, negative)) << text;
    }
}

struct FigureCase {
    const char* text;
    Figure figure;
};

TEST(EntrySyntaxTest, StoresEntriesAtTheEdgesOfTheFigureRange) {
    const FigureCase cases[] = {
        {"1.7e38", Figure{{0xFF, 0x67, 0x3C, 0x9E, 0xC9, 0x7F}}},
        {"-1.7e38", Figure{{0xFF, 0x67, 0x3C, 0x9E, 0xC9, 0xFF}}},
        {"3e-39", Figure{{0x01, 0xFF, 0x27, 0x1E, 0xAB, 0x02}}},
        {"1e-39", Figure{}},
        {"0e6000", Figure{}},
        {"1e-6000", Figure{}},
        {"-1e-6000", Figure{}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Entry entry = ParseEntry(c.text);
        EXPECT_TRUE(entry.accepted());
        EXPECT_EQ(ToFigure(entry.value), c.figure);
    }
    EXPECT_LE(
        Magnitude(FromFigure(ToFigure(ParseEntry("1.7e38").value)) - 1.7000000000000157e38_ext),
        1e24_ext);
    EXPECT_LT(FromFigure(ToFigure(ParseEntry("3e-39").value)), 3e-39_ext);
}

TEST(EntrySyntaxTest, EntriesBeyondTheFigureRangeOverflow) {
    const std::string tooLarge[] = {
        "1e39",
        "1.8e38",
        "2e38",
        "-2e38",
        "1e6000",
        "1e5000",
        std::string(39, '9') + "x", // rejected, but its digits still reach ToFigure
        std::string(5000, '9'),     // the mantissa alone leaves the extended range
    };
    for (const std::string& text : tooLarge) {
        SCOPED_TRACE(text.substr(0, 50));
        EXPECT_THROW(ToFigure(ParseEntry(text).value), EOverflow);
    }
    EXPECT_EQ(ParseEntry("1e6000").value, std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(ParseEntry("-1e6000").value, -std::numeric_limits<Extended>::infinity());
}

TEST(EntrySyntaxTest, ReadsLongTextsInFull) {
    const std::string nines(1000, '9');
    const std::string zeros(4000, '0');
    // Exponents of any length saturate instead of wrapping around.
    EXPECT_EQ(ParseEntry("1e" + nines).value, std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(ParseEntry("1e-" + nines).value, 0);
    EXPECT_EQ(ParseEntry("0e" + nines).value, 0);
    EXPECT_EQ(ParseEntry("1e" + zeros + "5").value, 100000);
    // Every fraction digit counts against the exponent.
    EXPECT_EQ(ParseEntry("0." + zeros + "1e4001").value, 1);
    EXPECT_EQ(ToFigure(ParseEntry("1" + zeros + "e-4000").value), ToFigure(1));
    // 10^4035 as a divisor lies beyond the extended range, yet the quotient does not.
    const Entry longMantissa = ParseEntry("1" + zeros + "e-4035");
    EXPECT_TRUE(longMantissa.accepted());
    EXPECT_EQ(ToFigure(longMantissa.value), ToFigure(ParseEntry("1e-35").value));
    EXPECT_NE(ToFigure(longMantissa.value), Figure{});
    // Too small for the extended range's normal numbers, but not for its subnormals.
    const Extended subnormal = ParseEntry("1e-4940").value;
    EXPECT_GT(subnormal, 0);
    EXPECT_LT(subnormal, std::numeric_limits<Extended>::min());
    EXPECT_EQ(ToFigure(subnormal), Figure{});
    // A rejection late in a long text is placed exactly.
    EXPECT_EQ(ParseEntry(zeros + "x").position, 4001u);
}

} // namespace

#include "Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct DecodeCase {
    std::string_view text;
    std::optional<char32_t> codePoint; // nothing where the sequence is refused
    std::size_t length = 0;
};

const DecodeCase decodeCases[] = {
    {"A", U'A', 1},
    {"\xC3\xA9x", U'\u00E9', 2},
    {"\xE2\x82\xAC", U'\u20AC', 3},
    {"\xF0\x9F\x92\xB0", U'\U0001F4B0', 4},
    {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
    {"\xED\xA0\x80", 0xD800, 3}, // a lone surrogate, as the windows hand it over
    {"", std::nullopt},
    {"\x80", std::nullopt},             // a continuation byte alone
    {"\xC0\x80", std::nullopt},         // overlong
    {"\xE0\x80\xAF", std::nullopt},     // overlong
    {"\xE2\x82", std::nullopt},         // cut short
    {"\xE2\x41\xAC", std::nullopt},     // broken off
    {"\xF4\x90\x80\x80", std::nullopt}, // beyond Unicode
    {"\xFF", std::nullopt},
};

TEST(Utf8, DecodesOneSequence) {
    for (const DecodeCase& row : decodeCases) {
        const std::optional<DecodedCharacter> decoded = DecodeUtf8(row.text);
        ASSERT_EQ(decoded.has_value(), row.codePoint.has_value())
            << testing::PrintToString(row.text);
        if (decoded) {
            EXPECT_EQ(decoded->codePoint, *row.codePoint);
            EXPECT_EQ(decoded->length, row.length);
        }
    }
}

struct CutCase {
    std::string_view text;
    std::size_t limit;
    std::string_view kept;
};

// Characters of one, two, three and four bytes, and a lone surrogate as the windows hand it
// over, cut to so many code points.
TEST(Utf8, CutsOnlyBetweenCodePoints) {
    constexpr std::string_view mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xB0z";
    const CutCase cases[] = {
        {mixed, 0, ""},
        {mixed, 1, "a"},
        {mixed, 2, "a\xC3\xA9"},
        {mixed, 3, "a\xC3\xA9\xE2\x82\xAC"},
        {mixed, 4, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xB0"},
        {mixed, 5, mixed},
        {mixed, 6, mixed},
        {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 2, "\xE2\x82\xAC\xE2\x82\xAC"},
        {"\xF0\x9F\x92\xB0", 1, "\xF0\x9F\x92\xB0"},
        {"\xED\xA0\x80z", 1, "\xED\xA0\x80"},
        {"", 3, ""},
    };
    for (const CutCase& row : cases) {
        EXPECT_EQ(FirstCodePoints(row.text, row.limit), row.kept)
            << testing::PrintToString(row.text) << " to " << row.limit;
    }
}

struct LengthCase {
    std::string_view text;
    std::size_t codePoints;
    std::size_t utf16Units;
};

TEST(Utf8, CountsCodePointsAndUtf16Units) {
    const LengthCase cases[] = {
        {"", 0, 0},
        {"17.50", 5, 5},
        {"\xC3\xA9", 1, 1},
        {"\xE2\x82\xAC", 1, 1},
        {"\xF0\x9F\x92\xB0", 1, 2},
        {"\xED\xA0\x80", 1, 1}, // a lone surrogate: one unit again in the window
        {"1\xF0\x9F\x92\xB0\xE2\x82\xAC\xF0\x9F\x92\xB0", 4, 6},
    };
    for (const LengthCase& row : cases) {
        EXPECT_EQ(CodePoints(row.text), row.codePoints) << testing::PrintToString(row.text);
        EXPECT_EQ(Utf16Length(row.text), row.utf16Units) << testing::PrintToString(row.text);
    }
}

} // namespace

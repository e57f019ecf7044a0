#include "Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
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

struct CrossingCase {
    const char* name;
    std::u16string_view windowText;
    std::string_view coreText; // written out by hand
};

// A window's text crosses to the core as UTF-8 and comes back unchanged, a lone surrogate as
// its own three-byte sequence, whatever stands next to it.
TEST(Utf8, CrossesFromUtf16AndBack) {
    const CrossingCase cases[] = {
        {"empty", u"", ""},
        {"ASCII", u"$17.50", "$17.50"},
        {"two bytes", u"\x00E9", "\xC3\xA9"},
        {"three bytes", u"1\x20AC", "1\xE2\x82\xAC"},
        {"last of the first plane", u"\xFFFF", "\xEF\xBF\xBF"},
        {"surrogate pair", u"\xD83D\xDCB0", "\xF0\x9F\x92\xB0"},
        {"first beyond the first plane", u"\xD800\xDC00", "\xF0\x90\x80\x80"},
        {"last code point", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
        {"lone high surrogate", u"\xD800", "\xED\xA0\x80"},
        {"lone low surrogate", u"\xDFFF", "\xED\xBF\xBF"},
        {"high surrogate last", u"12\xD83D", "12\xED\xA0\xBD"},
        {"high surrogate before a letter",
         u"\xD83D"
         "A",
         "\xED\xA0\xBD"
         "A"},
        {"pair in the wrong order", u"\xDCB0\xD83D", "\xED\xB2\xB0\xED\xA0\xBD"},
        {"two high surrogates, then a low", u"\xD83D\xD83D\xDCB0", "\xED\xA0\xBD\xF0\x9F\x92\xB0"},
    };
    for (const CrossingCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string core = Utf8FromUtf16(row.windowText);
        EXPECT_EQ(core, row.coreText);
        EXPECT_EQ(Utf16FromUtf8(core), row.windowText);
        EXPECT_EQ(Utf16Length(core), row.windowText.size());
    }
}

// Bytes that are no UTF-8 (the core never makes them) each show as a replacement character
// rather than vanish or swallow what follows.
TEST(Utf8, ShowsBrokenBytesAsReplacements) {
    const CrossingCase cases[] = {
        {"stray continuation",
         u"\xFFFD"
         "5",
         "\x80"
         "5"},
        {"cut short", u"\xFFFD\xFFFD", "\xE2\x82"},
        {"overlong", u"\xFFFD\xFFFD", "\xC0\xAF"},
        {"beyond Unicode", u"\xFFFD\xFFFD\xFFFD\xFFFD", "\xF4\x90\x80\x80"},
    };
    for (const CrossingCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf16FromUtf8(row.coreText), row.windowText);
    }
}

} // namespace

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

} // namespace

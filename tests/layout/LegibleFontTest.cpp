#include "LegibleFont.h"
#include "CalculatorLayout.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Latin, Cyrillic, Arabic and Hebrew read at the design's eight pixels; kana, ideographs and
// Hangul need the window's own size, and one such character in a text is enough.
TEST(LegibleFont, ScriptsThatBlurAtEightPixelsGetTheWindowsSize) {
    struct Case {
        std::string_view text;
        int pixelHeight;
    };
    const Case cases[] = {
        {"", 8},
        {"Gross Income", 8},
        {"Брутто", 8},
        {"الإجمالي", 8},
        {"ברוטו", 8},
        {"手取り額", 11},  // kanji and hiragana
        {"税后收入", 11},  // simplified Chinese
        {"カ", 11},        // katakana alone
        {"총액", 11},      // Hangul
        {"Net: 𠀋", 11},   // an ideograph beyond the basic plane
        {"€ 10,00 ￥", 8}, // a full-width sign alone reads
        {"\xff"
         "abc",
         8}, // a stray byte is passed over
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        const FontLayout legible = LegibleFont(calculator_layout::statusFont, entry.text);
        EXPECT_EQ(legible.pixelHeight, entry.pixelHeight);
        EXPECT_EQ(legible.face, calculator_layout::statusFont.face);
    }
    // A face already at the window's size or above keeps its size.
    EXPECT_EQ(LegibleFont(about_layout::productFont, "手取り額").pixelHeight,
              about_layout::productFont.pixelHeight);
}

} // namespace

#pragma once

#include "LayoutText.h"
#include "Utf8.h"
#include "WindowLayout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

// Not every script reads at every size: at eight pixels a Latin, Cyrillic, Greek, Arabic or
// Hebrew letter is still a letter, where an ideograph, a kana or a Hangul syllable is a blot.
// A window written in such a script draws its small faces at the least size its characters
// read at, which for these is the window's own size.

struct LegibleRange {
    char32_t first;
    char32_t last;
    int leastPixelHeight; // the character height, without internal leading
};

inline constexpr int ideographHeight = formFont.pixelHeight;

inline constexpr LegibleRange legibleRanges[] = {
    {0x1100, 0x11FF, ideographHeight},   // Hangul jamo
    {0x2E80, 0x2FDF, ideographHeight},   // CJK and Kangxi radicals
    {0x3040, 0x30FF, ideographHeight},   // hiragana, katakana
    {0x3100, 0x31FF, ideographHeight},   // bopomofo, Hangul compatibility jamo, kanbun
    {0x3400, 0x4DBF, ideographHeight},   // CJK ideographs, extension A
    {0x4E00, 0x9FFF, ideographHeight},   // CJK unified ideographs
    {0xAC00, 0xD7AF, ideographHeight},   // Hangul syllables
    {0xF900, 0xFAFF, ideographHeight},   // CJK compatibility ideographs
    {0x20000, 0x3FFFF, ideographHeight}, // ideographs beyond the basic plane
};

// The least character height at which every character of the UTF-8 text reads; 0 for a text
// that reads at any size.
inline int LeastLegibleHeight(std::string_view text) {
    int least = 0;
    while (!text.empty()) {
        const std::optional<DecodedCharacter> character = DecodeUtf8(text);
        if (!character) {
            text.remove_prefix(1);
            continue;
        }
        for (const LegibleRange& range : legibleRanges) {
            if (character->codePoint >= range.first && character->codePoint <= range.last) {
                least = std::max(least, range.leastPixelHeight);
            }
        }
        text.remove_prefix(character->length);
    }
    return least;
}

// The font as laid out, or as tall as the characters of the given text need to be read.
inline FontLayout LegibleFont(const FontLayout& font, std::string_view text) {
    FontLayout legible = font;
    legible.pixelHeight = std::max(font.pixelHeight, LeastLegibleHeight(text));
    return legible;
}

// What a window says in its language: its title and its controls' texts, from which the
// script of everything it will show is known before it shows it.
inline std::string WindowTexts(const WindowLayout& window) {
    std::string texts = LayoutText(window.caption);
    for (const ControlLayout& control : window.controls) {
        if (!control.text.empty()) {
            texts += LayoutText(control.text);
        }
    }
    return texts;
}

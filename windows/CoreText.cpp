/*
 * Converts between UTF-16 and UTF-8 one character at a time, joining surrogate pairs on the way
 * out and splitting them on the way back. Malformed input never stops a conversion.
 */
#include "CoreText.h"

#include "Utf8.h"

namespace {

bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string ToCoreText(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        // The length check keeps a high surrogate at the very end from reading past the text. The
        // pair D83D DE00 gives 10000 + F400 + 200 = 1F600 (hexadecimal).
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) +
                                (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, char32_t(unit));
        }
    }
    return out;
}

std::wstring FromCoreText(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // A lone surrogate comes back as the UTF-16 unit it left as.
        const std::optional<DecodedCharacter> decoded = DecodeUtf8(text.substr(i));
        if (!decoded) {
            // A byte that cannot be decoded becomes one replacement character, and decoding
            // resumes at the very next byte.
            out += wchar_t(0xFFFD);
            ++i;
            continue;
        }
        const char32_t c = decoded->codePoint;
        if (c < 0x10000) {
            out += wchar_t(c);
        } else {
            // The reverse split: 1F600 less 10000 is F600, whose upper bits give D83D and whose
            // low ten bits give DE00.
            out += wchar_t(0xD800 + ((c - 0x10000) >> 10));
            out += wchar_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        i += decoded->length;
    }
    return out;
}

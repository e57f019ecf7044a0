/*
 * Converts between UTF-8 and UTF-16 and measures or cuts UTF-8 text by code points. DecodeUtf8
 * checks one sequence strictly, and Utf16FromUtf8 calls it repeatedly, while AppendUtf8 does the
 * encoding for Utf8FromUtf16. The counting functions validate nothing: they only tell continuation
 * bytes from the rest, so their results are exact for well-formed text only.
 */
#include "Utf8.h"

std::optional<DecodedCharacter> DecodeUtf8(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // Length 0 marks a byte that cannot lead: 0x80 to 0xBF continue a sequence, 0xC0 and 0xC1
    // could only start overlong ones, and from 0xF5 on the value would pass 0x10FFFF.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || length > text.size()) {
        return std::nullopt;
    }
    char32_t codePoint = length == 1   ? lead
                         : length == 2 ? lead & 0x1F
                         : length == 3 ? lead & 0x0F
                                       : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) {
        const auto continuation = static_cast<unsigned char>(text[k]);
        if ((continuation & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    // Indexed by length, the least value that needs that many bytes. It turns away overlong forms
    // the lead byte alone does not show, such as E0 80 80.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    return DecodedCharacter{codePoint, length};
}

std::size_t CodePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        count += IsContinuationByte(byte) ? 0 : 1;
    }
    return count;
}

std::string_view FirstCodePoints(std::string_view utf8, std::size_t limit) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        if (IsContinuationByte(utf8[at])) {
            continue;
        }
        // Tested only where a code point starts, so the continuation bytes of the last one kept
        // stay with it.
        if (seen == limit) {
            return utf8.substr(0, at);
        }
        ++seen;
    }
    return utf8;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char byte : utf8) {
        // Every byte but a continuation byte starts a code point; those of four bytes lie
        // beyond the first plane and take two units.
        if (!IsContinuationByte(byte)) {
            ++units;
        }
        if (static_cast<unsigned char>(byte) >= 0xF0) {
            ++units;
        }
    }
    return units;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

namespace {

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t firstBeyondPlane0 = 0x10000;

bool IsHighSurrogate(char16_t unit) {
    return unit >= firstHighSurrogate && unit < firstLowSurrogate;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= firstLowSurrogate && unit <= 0xDFFF;
}

} // namespace

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Each half of a pair carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200, which is 0x1F600.
            AppendUtf8(out, firstBeyondPlane0 + ((unit - firstHighSurrogate) << 10) +
                                (text[i + 1] - firstLowSurrogate));
            ++i;
        } else {
            // A lone surrogate lands here too and is written as three bytes.
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<DecodedCharacter> decoded = DecodeUtf8(text.substr(i));
        if (!decoded) {
            out += u'\uFFFD';
            // Only one byte is skipped, so decoding resumes at the very next one, which may start
            // a valid sequence.
            ++i;
            continue;
        }
        const char32_t c = decoded->codePoint;
        if (c < firstBeyondPlane0) {
            out += char16_t(c);
        } else {
            out += char16_t(firstHighSurrogate + ((c - firstBeyondPlane0) >> 10));
            out += char16_t(firstLowSurrogate + ((c - firstBeyondPlane0) & 0x3FF));
        }
        i += decoded->length;
    }
    return out;
}

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length; // in bytes
};

// The code point that the UTF-8 sequence at the start of text encodes, or nothing for an
// empty text, a stray, truncated or overlong sequence, or one beyond Unicode. A surrogate's
// own three-byte sequence decodes too, since the windows hand a lone surrogate over that
// way; whoever wants characters alone turns it away.
std::optional<DecodedCharacter> DecodeUtf8(std::string_view text);

// Appends the UTF-8 bytes of one code point (surrogates included, as the front ends write a
// lone surrogate through unchanged).
void AppendUtf8(std::string& out, char32_t codePoint);

inline bool IsSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

// Whether byte continues a UTF-8 sequence rather than starting one.
inline bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The number of code points in a UTF-8 text.
std::size_t CodePoints(std::string_view utf8);

// The text up to the first code point past the limit, never cut inside one.
std::string_view FirstCodePoints(std::string_view utf8, std::size_t limit);

// The length of a UTF-8 text in UTF-16 code units.
std::size_t Utf16Length(std::string_view utf8);

// The core works on UTF-8 texts, the windows of both front ends on UTF-16. A field may hold a
// lone surrogate (pasted from a broken source), which UTF-8 cannot carry; it crosses as its
// own three-byte sequence, the way WTF-8 carries it, and comes back as the unit it left as,
// so that a message quoting the field shows exactly what the field holds.
std::string Utf8FromUtf16(std::u16string_view text);

// The UTF-16 of a core text. Bytes that are no UTF-8 (the core never makes them) each become
// a replacement character, so that none vanishes or swallows what follows.
std::u16string Utf16FromUtf8(std::string_view text);

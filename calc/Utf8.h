#pragma once

#include <cstddef>
#include <optional>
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

inline bool IsSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

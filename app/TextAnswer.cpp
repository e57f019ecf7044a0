#include "TextAnswer.h"

#include "Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace {

constexpr std::string_view programName = "paytrove: ";
constexpr std::size_t shownCharacters = 40;

// The character that the UTF-8 sequence at the start of text encodes; a surrogate's
// sequence is no character.
std::optional<DecodedCharacter> DecodeCharacter(std::string_view text) {
    const std::optional<DecodedCharacter> decoded = DecodeUtf8(text);
    if (decoded && IsSurrogate(decoded->codePoint)) {
        return std::nullopt;
    }
    return decoded;
}

// Characters that move the cursor, change the terminal's state or reorder the text
// around them when written as they are.
bool NeedsEscape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendHex(std::string& out, char32_t value, int digits) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += hexDigits[(value >> shift) & 0xF];
    }
}

void AppendEscaped(std::string& out, char32_t c) {
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        break;
    }
    if (c < 0x80) {
        out += "\\x";
        AppendHex(out, c, 2);
    } else {
        out += "\\u";
        AppendHex(out, c, 4);
    }
}

// Appends the first `limit` characters of text (a byte of invalid UTF-8 counting as one),
// escaped, with double quotes escaped as well when quoted; returns the bytes taken.
std::size_t AppendShown(std::string& out, std::string_view text, std::size_t limit, bool quoted) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < limit; ++characters) {
        const std::optional<DecodedCharacter> decoded = DecodeCharacter(text.substr(at));
        if (!decoded) {
            out += "\\x";
            AppendHex(out, static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        const char32_t c = decoded->codePoint;
        if (c == '\\' || (quoted && c == '"')) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (NeedsEscape(c)) {
            AppendEscaped(out, c);
        } else {
            out += text.substr(at, decoded->length);
        }
        at += decoded->length;
    }
    return at;
}

// The character set of the terminal the environment's locale describes, when it is not
// UTF-8.
std::optional<std::string> TerminalCharacterSet() {
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{});
    if (locale == locale_t{}) {
        return std::nullopt;
    }
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    if (codeset.empty() || codeset == "UTF-8") {
        return std::nullopt;
    }
    return codeset;
}

std::size_t Utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// A UTF-8 text in the terminal's character set: what the set lacks is transliterated where
// the C library knows how ("EUR"), or written as "?".
std::string ForTerminal(std::string text) {
    const std::optional<std::string> codeset = TerminalCharacterSet();
    if (!codeset) {
        return text;
    }
    const iconv_t converter = iconv_open((*codeset + "//TRANSLIT").c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return text;
    }
    std::string out;
    char* inNext = text.data();
    std::size_t inLeft = text.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* outNext = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &inNext, &inLeft, &outNext, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outNext - buffer));
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?';
            const std::size_t skipped = std::min(Utf8Length(*inNext), inLeft);
            inNext += skipped;
            inLeft -= skipped;
        }
    }
    char* outNext = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &outNext, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outNext - buffer));
    iconv_close(converter);
    return out;
}

bool Write(std::FILE* stream, const std::string& text) {
    const std::string converted = ForTerminal(text);
    return std::fwrite(converted.data(), 1, converted.size(), stream) == converted.size();
}

} // namespace

TextAnswer Refusal(std::string_view message) {
    TextAnswer answer;
    answer.standardError.append(programName).append(message).append("\n");
    answer.exitStatus = exitRefused;
    return answer;
}

std::string EscapedText(std::string_view text) {
    std::string out;
    AppendShown(out, text, text.size(), false);
    return out;
}

std::string QuotedArgument(std::string_view argument) {
    std::string out = "\"";
    const std::size_t taken = AppendShown(out, argument, shownCharacters, true);
    out += '"';
    if (taken < argument.size()) {
        out += "... (" + std::to_string(argument.size()) + " bytes)";
    }
    return out;
}

int WriteAnswer(const TextAnswer& answer) {
    const bool written = Write(stdout, answer.standardOutput) && std::fflush(stdout) == 0;
    Write(stderr, answer.standardError);
    if (!written) {
        std::fputs("paytrove: standard output cannot be written\n", stderr);
        return exitWriteFailed;
    }
    return answer.exitStatus;
}

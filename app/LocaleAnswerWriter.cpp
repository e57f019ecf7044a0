/*
 * Writes an answer to the standard streams, converting each text from UTF-8 to the terminal's
 * character set on the way. When that set is UTF-8, unknown or not supported by iconv, the text
 * goes out unchanged. Only a failure on standard output changes the exit status.
 */
#include "TextAnswer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <string>

namespace {

// The character set of the terminal the environment's locale describes, when it is not
// UTF-8.
std::optional<std::string> TerminalCharacterSet() {
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{});
    if (locale == locale_t{}) {
        return std::nullopt;
    }
    // Copied before freelocale, which may invalidate the string that nl_langinfo_l returns.
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    if (codeset.empty() || codeset == "UTF-8") {
        return std::nullopt;
    }
    return codeset;
}

// Length of a sequence judged by its first byte: 0xE2, which starts "€", gives 3. A stray
// continuation byte gives 1.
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
        // E2BIG only means that the buffer is full; the next round goes on from where iconv
        // stopped.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?';
            // The limit matters for a sequence cut off at the end: 0xE2 as the last byte asks for
            // 3, but only 1 is left, and inLeft would wrap around.
            const std::size_t skipped = std::min(Utf8Length(*inNext), inLeft);
            inNext += skipped;
            inLeft -= skipped;
        }
    }
    char* outNext = buffer;
    std::size_t outLeft = sizeof buffer;
    // Without input, iconv writes what returns a stateful character set to its initial state.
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

int WriteAnswer(const TextAnswer& answer) {
    // The flush brings out errors, such as a full disk, that buffering hides from fwrite.
    const bool written = Write(stdout, answer.standardOutput) && std::fflush(stdout) == 0;
    Write(stderr, answer.standardError);
    if (!written) {
        std::fputs("paytrove: standard output cannot be written\n", stderr);
        return exitWriteFailed;
    }
    return answer.exitStatus;
}

/*
 * Converts text between UTF-8 and the locale's character set, in both directions through one loop,
 * Convert. The two directions differ in what they do with input that cannot be converted: incoming
 * bytes are kept, while outgoing characters become "?". Without a conversion to make, or without a
 * converter for it, the text is returned as it came.
 */
#include "LocaleCharacterSet.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace {

// The locale's character set when it is not UTF-8, which needs no conversion.
std::optional<std::string> OtherCharacterSet() {
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{});
    if (locale == locale_t{}) {
        return std::nullopt;
    }
    // The name has to be copied while the locale still exists.
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    if (codeset.empty() || codeset == "UTF-8") {
        return std::nullopt;
    }
    return codeset;
}

// Used for outgoing text alone, which is UTF-8; the bytes of incoming text follow the locale's own
// rules.
std::size_t Utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// Converts the whole text; at each sequence the converter cannot take, `unconvertible` is
// given what is left of the input and says how many bytes to skip, after appending what
// stands for them.
template <typename Unconvertible>
std::string Convert(iconv_t converter, std::string text, Unconvertible unconvertible) {
    // Takes over the converter and closes it at the end, so each call needs a newly opened one.
    std::string out;
    char* inNext = text.data();
    std::size_t inLeft = text.size();
    char buffer[4096];
    const auto flush = [&](char* outNext) {
        out.append(buffer, static_cast<std::size_t>(outNext - buffer));
    };
    while (inLeft > 0) {
        char* outNext = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &inNext, &inLeft, &outNext, &outLeft);
        flush(outNext);
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // The callback must ask for at least one byte, or the loop would meet the same
            // sequence forever. It is called with input left, so it may read the first byte.
            const std::size_t skipped =
                std::min(unconvertible(out, std::string_view(inNext, inLeft)), inLeft);
            inNext += skipped;
            inLeft -= skipped;
        }
    }
    char* outNext = buffer;
    std::size_t outLeft = sizeof buffer;
    // Ends the output in the initial shift state, which matters for stateful sets such as
    // ISO-2022-JP.
    iconv(converter, nullptr, nullptr, &outNext, &outLeft);
    flush(outNext);
    iconv_close(converter);
    return out;
}

// The value iconv_open returns on failure; a reinterpret_cast cannot initialize a constexpr.
const iconv_t noConverter = reinterpret_cast<iconv_t>(-1);

} // namespace

std::string FromLocaleCharacterSet(std::string_view text) {
    const std::optional<std::string> codeset = OtherCharacterSet();
    if (!codeset) {
        return std::string(text);
    }
    const iconv_t converter = iconv_open("UTF-8", codeset->c_str());
    if (converter == noConverter) {
        return std::string(text);
    }
    // Skips a single byte, so that reading resumes at the very next one. In an ASCII locale the
    // byte 0xE9 is copied as it is, and the result is then not valid UTF-8.
    return Convert(converter, std::string(text), [](std::string& out, std::string_view rest) {
        out += rest.front();
        return std::size_t{1};
    });
}

std::string ToLocaleCharacterSet(std::string text) {
    const std::optional<std::string> codeset = OtherCharacterSet();
    if (!codeset) {
        return text;
    }
    const iconv_t converter = iconv_open((*codeset + "//TRANSLIT").c_str(), "UTF-8");
    if (converter == noConverter) {
        return text;
    }
    // Skips the whole character, so that "€" leaves one "?" and not three.
    return Convert(converter, std::move(text), [](std::string& out, std::string_view rest) {
        out += '?';
        return Utf8Length(rest.front());
    });
}

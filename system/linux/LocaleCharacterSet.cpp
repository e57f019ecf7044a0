/*
 * Converts texts between UTF-8 and the environment's character set, in both directions. Each call
 * looks the set up afresh and returns the text unchanged when that set is UTF-8 or cannot be
 * determined. Otherwise ConvertCharacterSet does the work, and the callbacks here choose what
 * replaces a sequence that does not convert.
 */
#include "LocaleCharacterSet.h"

#include "CharacterSetConversion.h"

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
    // Copied before freelocale, as the returned text belongs to the locale object.
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    if (codeset.empty() || codeset == "UTF-8") {
        return std::nullopt;
    }
    return codeset;
}

std::size_t Utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    // A lead byte 0xE2 gives 3, so an unconvertible three-byte character becomes one "?", not
    // three; a stray 0x80 gives 1.
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

} // namespace

std::string FromLocaleCharacterSet(std::string_view text) {
    const std::optional<std::string> codeset = OtherCharacterSet();
    if (!codeset) {
        return std::string(text);
    }
    std::optional<std::string> converted = ConvertCharacterSet(
        text, "UTF-8", codeset->c_str(), [](std::string& out, std::string_view rest) {
            out += rest.front();
            return std::optional<std::size_t>{1};
        });
    // The callback never gives up, so nothing comes back only when iconv cannot open the
    // conversion.
    return converted ? std::move(*converted) : std::string(text);
}

std::string ToLocaleCharacterSet(std::string text) {
    const std::optional<std::string> codeset = OtherCharacterSet();
    if (!codeset) {
        return text;
    }
    std::optional<std::string> converted = ConvertCharacterSet(
        text, (*codeset + "//TRANSLIT").c_str(), "UTF-8",
        [](std::string& out, std::string_view rest) {
            out += '?';
            return std::optional<std::size_t>{Utf8Length(rest.front())};
        });
    return converted ? std::move(*converted) : text;
}

std::vector<std::string> ArgumentsFromLocaleCharacterSet(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    for (int at = 1; at < argc; ++at) {
        arguments.push_back(FromLocaleCharacterSet(argv[at]));
    }
    return arguments;
}

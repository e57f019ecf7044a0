#include "FormattedText.h"

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Every byte but a continuation byte starts a code point; those of four bytes lie
        // beyond the first plane and take two units.
        if ((byte & 0xC0) != 0x80) {
            ++units;
        }
        if (byte >= 0xF0) {
            ++units;
        }
    }
    return units;
}

std::string FormatText(std::string_view format, std::string_view argument) {
    std::string result(format);
    const std::size_t at = result.find("%s");
    if (at != std::string::npos) {
        result.replace(at, 2, argument);
    }
    if (Utf16Length(result) > formatLimit) {
        throw EFormatTooLong();
    }
    return result;
}

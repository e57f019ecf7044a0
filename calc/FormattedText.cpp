/*
 * Fills a template by plain text search, so other percent sequences stay literal.
 */
#include "FormattedText.h"

#include "Utf8.h"

std::string FormatText(std::string_view format, std::string_view argument) {
    std::string result(format);
    const std::size_t at = result.find("%s");
    // Without a "%s" the argument is left out.
    if (at != std::string::npos) {
        result.replace(at, 2, argument);
    }
    // Exactly 4096 units still pass.
    if (Utf16Length(result) > formatLimit) {
        throw EFormatTooLong();
    }
    return result;
}

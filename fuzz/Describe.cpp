/*
 * Renders arbitrary bytes as printable ASCII on one line, ending with the full byte count.
 */
#include "Describe.h"

#include <cstdio>

std::string Quote(std::string_view text) {
    constexpr std::size_t shownAtEachEnd = 200;
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.size() > 2 * shownAtEachEnd && i == shownAtEachEnd) {
            quoted += "\" ... \"";
            // A 1000-byte text jumps from index 200 to 800, leaving out bytes 200 to 799.
            i = text.size() - shownAtEachEnd;
        }
        // Where char is signed, byte 80 would otherwise widen to FFFFFF80.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            quoted += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            quoted += escape;
        }
    }
    char length[48];
    std::snprintf(length, sizeof length, "\" (%zu characters)", text.size());
    return quoted + length;
}

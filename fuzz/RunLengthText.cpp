/*
 * Expands run-length coded bytes into text in one pass, cutting the last run at the length limit.
 */
#include "RunLengthText.h"

#include <algorithm>

std::string ExpandRuns(const std::uint8_t* data, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size && text.size() < maxExpandedLength; ++i) {
        if (data[i] == runMarker && i + 2 < size) {
            const std::size_t room = maxExpandedLength - text.size();
            text.append(std::min(data[i + 1] * runUnit, room), static_cast<char>(data[i + 2]));
            // A count of 0 adds nothing but still uses up three bytes.
            i += 2;
        } else {
            text += static_cast<char>(data[i]);
        }
    }
    return text;
}

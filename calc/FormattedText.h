#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Formatted texts are limited to this many characters, counted as UTF-16 code units the way
// the windows count them.
inline constexpr std::size_t formatLimit = 4096;

// Raised when a formatted text would exceed the formatting limit.
class EFormatTooLong : public std::length_error {
public:
    EFormatTooLong() : std::length_error("Format result longer than 4096 characters") {}
};

// format with its one "%s" replaced by argument, both UTF-8. A result longer than
// formatLimit is refused with EFormatTooLong.
std::string FormatText(std::string_view format, std::string_view argument);

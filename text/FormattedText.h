#pragma once

#include <cstddef>
#include <initializer_list>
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

// format with its placeholders filled in, all UTF-8, the same in every locale: "%s" takes the
// next argument, "%2$s" the second (so that a translation can put them in its own order),
// "%%" is a percent sign; anything else is left as it is. A placeholder past the arguments
// stays as it is.
std::string FilledText(std::string_view format, std::initializer_list<std::string_view> arguments);

// The same for a text that must fit a status line: a result longer than formatLimit is
// refused with EFormatTooLong.
std::string LimitedFilledText(std::string_view format,
                              std::initializer_list<std::string_view> arguments);

inline std::string LimitedFilledText(std::string_view format, std::string_view argument) {
    return LimitedFilledText(format, {argument});
}

// A count in decimal digits, the same in every locale.
std::string DecimalText(std::size_t count);

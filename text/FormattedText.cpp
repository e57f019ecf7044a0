#include "FormattedText.h"

#include "Utf8.h"

#include <optional>

namespace {

struct Placeholder {
    // The argument's place among the arguments, from 0, or none for "%%".
    std::optional<std::size_t> argument;
    std::size_t length;
};

// The placeholder that starts at format's "%", if it is one: "%s", "%%" or "%<n>$s".
std::optional<Placeholder> ReadPlaceholder(std::string_view format, std::size_t next) {
    if (format.size() < 2) {
        return std::nullopt;
    }
    if (format[1] == 's') {
        return Placeholder{next, 2};
    }
    if (format[1] == '%') {
        return Placeholder{std::nullopt, 2};
    }
    std::size_t position = 0;
    std::size_t at = 1;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9' && at < 4) {
        position = position * 10 + static_cast<std::size_t>(format[at] - '0');
        ++at;
    }
    if (at == 1 || position == 0 || format.substr(at, 2) != "$s") {
        return std::nullopt;
    }
    return Placeholder{position - 1, at + 2};
}

} // namespace

std::string FilledText(std::string_view format, std::initializer_list<std::string_view> arguments) {
    std::string result;
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t percent = format.find('%', at);
        result.append(format.substr(at, percent - at));
        if (percent == std::string_view::npos) {
            break;
        }
        const std::optional<Placeholder> placeholder =
            ReadPlaceholder(format.substr(percent), next);
        if (!placeholder) {
            result += '%';
            at = percent + 1;
            continue;
        }
        at = percent + placeholder->length;
        if (!placeholder->argument) {
            result += '%';
        } else if (*placeholder->argument < arguments.size()) {
            result.append(arguments.begin()[*placeholder->argument]);
            next = *placeholder->argument + 1;
        } else {
            result.append(format.substr(percent, placeholder->length));
        }
    }
    return result;
}

std::string LimitedFilledText(std::string_view format,
                              std::initializer_list<std::string_view> arguments) {
    std::string result = FilledText(format, arguments);
    if (Utf16Length(result) > formatLimit) {
        throw EFormatTooLong();
    }
    return result;
}

std::string DecimalText(std::size_t count) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + count % 10));
        count /= 10;
    } while (count != 0);
    return digits;
}

#include "Announcement.h"

#include <string_view>

namespace {

// In period order, as the amounts come.
constexpr std::string_view periodNames[periodCount] = {"hourly", "daily", "weekly", "monthly",
                                                       "yearly"};

// The window shows a single space where it has nothing to say.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

std::string Announcement(const Outcome& outcome) {
    std::string message;
    if (outcome.amounts) {
        if (outcome.grossNetLabel && !IsBlank(*outcome.grossNetLabel)) {
            message += *outcome.grossNetLabel;
            message += ": ";
        }
        for (std::size_t period = 0; period < periodCount; ++period) {
            if (period > 0) {
                message += ", ";
            }
            message += periodNames[period];
            message += ' ';
            message += (*outcome.amounts)[period];
        }
        message += '.';
    }
    if (!IsBlank(outcome.statusLine)) {
        if (!message.empty()) {
            message += ' ';
        }
        message += outcome.statusLine;
    }
    return message;
}

/*
 * Joins the outcome's label, amounts and status line into one line of text, leaving out a label or
 * status line that holds only spaces.
 */
#include "Announcement.h"

#include <string_view>

namespace {

// The window shows a single space where it has nothing to say.
bool IsBlank(std::string_view text) {
    // An empty text counts as blank too, since the search finds nothing in it.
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
        for (Period period : allPeriods) {
            if (period != allPeriods.front()) {
                message += ", ";
            }
            message += NamesOf(period).spokenName;
            message += ' ';
            message += (*outcome.amounts)[IndexOf(period)];
        }
        message += '.';
    }
    if (!IsBlank(outcome.statusLine)) {
        // Without amounts, as after Start, the status line opens the message with no leading
        // space.
        if (!message.empty()) {
            message += ' ';
        }
        message += outcome.statusLine;
    }
    return message;
}

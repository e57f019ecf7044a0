#include "Announcement.h"

#include "FormattedText.h"
#include "TextMarkers.h"

#include <string_view>

namespace {

// The window shows a single space where it has nothing to say.
bool IsBlank(std::string_view text) {
    // An empty text counts as blank too, since the search finds nothing in it.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

AnnouncementTexts::AnnouncementTexts(const Catalogue& catalogue)
    // TRANSLATORS: Spoken by screen readers after an amount is entered: the five amounts,
    // each %s an amount as the regional format writes it ("$10.00"), in this order: hourly,
    // daily, weekly, monthly, yearly. Not shown, so no limit on room.
    : amounts(catalogue.Translate(NC_("spoken amounts", "hourly %s, daily %s, weekly %s, "
                                                        "monthly %s, yearly %s."))),
      // TRANSLATORS: Spoken by screen readers: the first %s is "Gross Income" or "Net Income",
      // the second the sentence of the five amounts.
      labelled(catalogue.Translate(NC_("spoken amounts", "%s: %s"))),
      // TRANSLATORS: Spoken by screen readers: the amounts, then the status line's message.
      // Two sentences one after the other, as your language joins them.
      twoSentences(catalogue.Translate(NC_("spoken sentences", "%s %s"))) {}

std::string Announcement(const Outcome& outcome, const AnnouncementTexts& texts) {
    std::string message;
    if (outcome.amounts) {
        const std::array<std::string, periodCount>& amounts = *outcome.amounts;
        message =
            FilledText(texts.amounts, {amounts[0], amounts[1], amounts[2], amounts[3], amounts[4]});
        if (outcome.grossNetLabel && !IsBlank(*outcome.grossNetLabel)) {
            message = FilledText(texts.labelled, {*outcome.grossNetLabel, message});
        }
    }
    if (!IsBlank(outcome.statusLine)) {
        message = message.empty() ? outcome.statusLine
                                  : FilledText(texts.twoSentences, {message, outcome.statusLine});
    }
    return message;
}

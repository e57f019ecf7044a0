#pragma once

#include "Calculator.h"
#include "Catalogue.h"

#include <string>
#include <string_view>

// The sentences an announcement is built from, in one language, looked up once.
struct AnnouncementTexts {
    explicit AnnouncementTexts(const Catalogue& catalogue = English());

    // The five amounts, hourly first.
    std::string_view amounts;
    // The gross/net label, then the amounts.
    std::string_view labelled;
    // One sentence, then another.
    std::string_view twoSentences;
};

// The one short message that tells someone who cannot see the window what an operation
// showed: the gross/net label with the five amounts where it wrote them ("Gross Income:
// hourly $10.00, daily $80.00, ..."), then the status line where it has something to read
// ("Salary data isn't valid."). Empty where the operation showed nothing to read, as when a
// rejected period entry only blanks the status line, or when its error goes to the error
// box. UTF-8.
std::string Announcement(const Outcome& outcome,
                         const AnnouncementTexts& texts = AnnouncementTexts());

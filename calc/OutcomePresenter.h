#pragma once

#include "Announcement.h"
#include "Calculator.h"
#include "OutcomeView.h"

#include <string>

// Shows each outcome of one calculator window through its view, and tells assistive
// technology what it shows, once: the same message again is no news, unless the outcome
// beeps, for a rejection is spoken every time. An outcome with nothing to read says nothing.
class OutcomePresenter {
public:
    // The announcements are made in the catalogue's language.
    explicit OutcomePresenter(OutcomeView& windowView, const Catalogue& catalogue = English())
        : view(windowView), texts(catalogue) {}

    // Writes the texts, beeps and hands on the error; speaks nothing and remembers nothing,
    // as for the window's opening texts.
    void Show(const Outcome& outcome);
    // Shows the outcome, then speaks what it shows (Announcement) where that is news.
    void Present(const Outcome& outcome);

private:
    OutcomeView& view;
    AnnouncementTexts texts;
    std::string lastAnnouncement;
};

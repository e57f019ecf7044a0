#pragma once

#include "Calculator.h"
#include "OutcomeView.h"

#include <string>

// Shows each outcome of one calculator window through its view, and tells assistive
// technology what it shows, once: the same message again is no news, unless the outcome
// beeps, for a rejection is spoken every time. An outcome with nothing to read says nothing.
class OutcomePresenter {
public:
    explicit OutcomePresenter(OutcomeView& windowView) : view(windowView) {}

    // Writes the texts, beeps and hands on the error; speaks nothing and remembers nothing,
    // as for the window's opening texts.
    void Show(const Outcome& outcome);
    // Shows the outcome, then speaks what it shows (Announcement) where that is news.
    void Present(const Outcome& outcome);

private:
    OutcomeView& view;
    std::string lastAnnouncement;
};

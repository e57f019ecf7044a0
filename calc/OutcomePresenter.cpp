/*
 * Forwards an outcome to the view piece by piece, then decides from the last message whether to
 * speak.
 */
#include "OutcomePresenter.h"

#include "Announcement.h"

#include <utility>

void OutcomePresenter::Show(const Outcome& outcome) {
    view.SetStatusLine(outcome.statusLine);
    // An outcome without amounts leaves the period texts untouched.
    if (outcome.amounts) {
        for (Period period : allPeriods) {
            view.SetPeriodText(period, (*outcome.amounts)[IndexOf(period)]);
        }
    }
    if (outcome.grossNetLabel) {
        view.SetGrossNetLabel(*outcome.grossNetLabel);
    }
    if (outcome.beep) {
        view.Beep();
    }
    if (outcome.error) {
        view.ShowError(*outcome.error);
    }
}

void OutcomePresenter::Present(const Outcome& outcome) {
    Show(outcome);
    std::string message = Announcement(outcome, texts);
    // Leaving a field whose amount did not change shows the same amounts again.
    if (!message.empty() && (message != lastAnnouncement || outcome.beep)) {
        view.Announce(message);
    }
    // Stored even when empty, so amounts repeated after an outcome with nothing to read are spoken
    // again.
    lastAnnouncement = std::move(message);
}

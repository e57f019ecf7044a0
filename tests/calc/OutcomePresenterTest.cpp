/*
 * Checks what an OutcomePresenter passes on to its window and when it speaks. A recording view
 * stands in for the window and writes each call down as text. Small builders make the outcomes,
 * and a table runs sequences of them through one presenter, comparing all that was spoken. A
 * second test takes one outcome with every part filled in and checks that each part arrives once,
 * with the announcement last.
 */
#include "OutcomePresenter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Notes every call the presenter makes, in order, as "what: text".
class RecordingView : public OutcomeView {
public:
    void SetPeriodText(Period period, std::string_view text) override {
        // Dropping the option's first two characters leaves the bare word, so that the call reads
        // "hourly: $0.00".
        Note(std::string(NamesOf(period).option.substr(2)), text);
    }
    void SetGrossNetLabel(std::string_view caption) override { Note("label", caption); }
    void SetStatusLine(std::string_view text) override { Note("status", text); }
    void Beep() override { Note("beep", ""); }
    // Kept in both lists: calls shows where the announcement falls among the others, announced
    // holds the bare text for comparing.
    void Announce(std::string_view message) override {
        Note("announce", message);
        announced.emplace_back(message);
    }
    void ShowError(std::string_view message) override { Note("error", message); }

    std::vector<std::string> calls;
    std::vector<std::string> announced;

private:
    void Note(const std::string& what, std::string_view text) {
        calls.push_back(what + ": " + std::string(text));
    }
};

// Only the hourly amount varies; "b" to "e" are enough to show which amount lands where. The
// default status of one space adds nothing to the spoken sentence, while a real one is read after
// the amounts.
Outcome Amounts(const char* label, const char* hourly, const char* status = " ") {
    Outcome outcome;
    outcome.amounts = {hourly, "b", "c", "d", "e"};
    outcome.grossNetLabel = label;
    outcome.statusLine = status;
    return outcome;
}

// Leaves amounts and label unset, so the status line is all there is to speak.
Outcome Status(const char* status, bool beep) {
    Outcome outcome;
    outcome.statusLine = status;
    outcome.beep = beep;
    return outcome;
}

const Outcome gross = Amounts("Gross Income", "$10.00");
const std::string grossRead =
    "Gross Income: hourly $10.00, daily b, weekly c, monthly d, yearly e.";
const Outcome net = Amounts("Net Income", "$8.50");
const std::string netRead = "Net Income: hourly $8.50, daily b, weekly c, monthly d, yearly e.";
const Outcome rejected = Status("15% is not a valid entry.", true);
const Outcome noSalary = Status("Salary data isn't valid.", true);
const Outcome comment = Status("Get real, it's never THAT bad!", false);
// A rejected period entry, or an error that goes to the box: the status line blanked.
const Outcome blank = Status(" ", false);
const Outcome silentBeep = Status(" ", true);

// One call on the presenter; the steps of a case share it, so what an earlier step left behind
// counts.
struct Step {
    bool announced; // Present, or else Show alone
    Outcome outcome;
};

struct AnnouncementCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> spoken;
};

// The last presented message decides what is news, not all those before it: gross, net, gross
// speaks three times, gross, gross once. A blank outcome speaks nothing yet still replaces the
// remembered message, so gross, blank, gross speaks twice.
const AnnouncementCase announcementCases[] = {
    {"news is spoken", {{true, gross}}, {grossRead}},
    {"the same message again is no news", {{true, gross}, {true, gross}}, {grossRead}},
    {"another message is news",
     {{true, gross}, {true, net}, {true, gross}},
     {grossRead, netRead, grossRead}},
    {"a message that beeps is spoken every time",
     {{true, rejected}, {true, rejected}, {true, noSalary}, {true, noSalary}},
     {"15% is not a valid entry.", "15% is not a valid entry.", "Salary data isn't valid.",
      "Salary data isn't valid."}},
    {"the same message without a beep is no news",
     {{true, comment}, {true, comment}},
     {"Get real, it's never THAT bad!"}},
    {"nothing to read is not spoken, even with a beep", {{true, blank}, {true, silentBeep}}, {}},
    {"nothing to read in between makes the same message news again",
     {{true, gross}, {true, blank}, {true, gross}},
     {grossRead, grossRead}},
    {"a rejection in between makes the same message news again",
     {{true, gross}, {true, rejected}, {true, gross}},
     {grossRead, "15% is not a valid entry.", grossRead}},
    {"showing alone speaks nothing and is not remembered",
     {{false, gross}, {true, gross}, {false, net}, {true, gross}},
     {grossRead}},
};

TEST(OutcomePresenter, SpeaksOnlyNews) {
    // A new presenter for each row, since it remembers its last message: the first row ends on the
    // gross amounts, and the second would otherwise find its opening message already spoken.
    for (const AnnouncementCase& row : announcementCases) {
        RecordingView view;
        OutcomePresenter presenter(view);
        for (const Step& step : row.steps) {
            if (step.announced) {
                presenter.Present(step.outcome);
            } else {
                presenter.Show(step.outcome);
            }
        }
        // Compares the whole list, so a missing, extra or misplaced announcement fails the row.
        EXPECT_EQ(view.announced, row.spoken) << row.name;
    }
}

// Each part the outcome holds reaches the window once, in whatever order, and the
// announcement comes after them all, so that a screen reader speaks what the window shows.
TEST(OutcomePresenter, ShowsEachPartTheOutcomeHoldsThenSpeaks) {
    RecordingView view;
    OutcomePresenter presenter(view);
    Outcome everything = Amounts("Net Income", "$0.00", "Get real, it's never THAT bad!");
    everything.beep = true;
    // Goes to ShowError only; the announcement expected below doesn't contain it.
    everything.error = "Floating point overflow.";
    presenter.Present(everything);
    // Stops the test here if nothing was recorded, because back() and end() - 1 need at least one
    // call.
    ASSERT_FALSE(view.calls.empty());
    EXPECT_EQ(view.calls.back(), "announce: Net Income: hourly $0.00, daily b, weekly c, monthly "
                                 "d, yearly e. Get real, it's never THAT bad!");
    // A multiset ignores the order but still counts, so a part shown twice fails, which a plain
    // set would hide. The last call, checked just above, is left out.
    EXPECT_EQ(std::multiset<std::string>(view.calls.begin(), view.calls.end() - 1),
              (std::multiset<std::string>{"status: Get real, it's never THAT bad!", "hourly: $0.00",
                                          "daily: b", "weekly: c", "monthly: d", "yearly: e",
                                          "label: Net Income",
                                          "beep: ", "error: Floating point overflow."}));
    // What the outcome does not hold stays as the window shows it: only the status line.
    view.calls.clear();
    presenter.Show(blank);
    // Two spaces after the colon: one from the recorder's separator, one the blank status itself.
    EXPECT_EQ(view.calls, std::vector<std::string>{"status:  "});
}

} // namespace

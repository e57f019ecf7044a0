/*
 * Works out what one step of a monkey run should have left in the calculator window and lists
 * where the window differs. CheckStep compares the focus before and after the step to decide which
 * exit handler ran, then replays that handler's operation on the calculator held before. The
 * resulting Outcome becomes an Expected, which starts as a copy of the old state and takes over
 * what the outcome changes. Differences are collected as report lines, so one step can yield
 * several. The texts are also checked against the fixed lists below, apart from the replay.
 */
#include "MonkeyJudge.h"

#include "CalculatorDesign.h"
#include "Utf8.h"

#include <algorithm>
#include <optional>

namespace monkey {

namespace {

// Every text the program ever writes into its status line and its gross/net label, written
// out here rather than taken from the program; the rejection message is the only one built
// from input.
const std::string welcome = "Welcome to Paytrove";
// One space, not an empty string: an empty status line matches none of these texts and passes as
// known only if it was already empty before the step.
const std::string blank = " ";
const std::string noSalary = "Salary data isn't valid.";
const std::string rejectedSuffix = " is not a valid entry.";
const std::string netComments[] = {
    "Get real, it's never THAT bad!",
    "Let me guess... child support for 14 kids?",
    "Where do you live, Sweden?",
    " ",
    "So you bank on the Grand Cayman Islands, ay?",
};
const std::string flagCaptions[] = {" ", "Gross Income", "Net Income"};

template <typename Texts> bool Among(const Texts& texts, const std::string& text) {
    return std::find(std::begin(texts), std::end(texts), text) != std::end(texts);
}

using FieldTexts = std::array<std::string, periodCount>;

// The order matters: the index of a name here is also the index into periods, edits and
// allPeriods, so the lists must keep the same sequence.
const auto& fieldNames = design::calculator::periodFields;

// Gives nullopt for any name outside fieldNames. CheckStep relies on this for an empty name, its
// sign that the focus stayed where it was.
std::optional<std::size_t> PeriodOf(std::string_view control) {
    for (std::size_t period = 0; period < periodCount; ++period) {
        if (fieldNames[period] == control) {
            return period;
        }
    }
    return std::nullopt;
}

// What a step must leave behind. Whatever has no value here must be as it was, except
// the text of the control being edited.
struct Expected {
    // Without a value, the fields must read as they did before; with one, all of them are checked,
    // because a recalculation rewrites the whole row.
    std::optional<FieldTexts> fields;
    std::string status;
    std::string flag;
    Calculator calculator;
    std::vector<std::string> boxes;
    // A running total like the one in CalculatorView, not the beeps of this step alone, so it has
    // to start from before.beeps.
    std::size_t beeps = 0;
    // Which way through the handlers the step took.
    std::string way = "nothing ran";
};

// The starting point for the other cases too. fields and boxes stay empty, so a rewritten field or
// an opened window counts as a problem unless an outcome asked for it.
Expected NothingRan(const CalculatorView& before) {
    Expected expected;
    expected.status = before.status;
    expected.flag = before.flag;
    expected.calculator = before.calculator;
    expected.beeps = before.beeps;
    return expected;
}

// The window must show what the calculator's outcome says, and its calculator must hold
// what the same operation left in a copy of the one it held before.
Expected FromOutcome(const CalculatorView& before, const Calculator& calculator,
                     const Outcome& outcome, std::string way, AsShown asShown) {
    // Starting from the old state keeps the old gross/net caption when the outcome brings no
    // label.
    Expected expected = NothingRan(before);
    expected.calculator = calculator;
    // The expected text goes through the front end's conversions as well, so a character the
    // control alters on display is altered on both sides and gives no false alarm.
    expected.status = asShown(outcome.statusLine, ShownIn::statusLine);
    if (outcome.amounts) {
        FieldTexts texts;
        for (std::size_t period = 0; period < periodCount; ++period) {
            texts[period] = asShown((*outcome.amounts)[period], ShownIn::field);
        }
        expected.fields = texts;
        // An outcome without a label compares unequal to "Net Income" and is therefore reported as
        // gross amounts.
        way += outcome.grossNetLabel == "Net Income" ? ", net amounts" : ", gross amounts";
    }
    if (outcome.grossNetLabel) {
        expected.flag = asShown(*outcome.grossNetLabel, ShownIn::label);
    }
    if (outcome.beep) {
        ++expected.beeps;
        way += ", reported with a beep";
    }
    if (outcome.error) {
        expected.boxes = {asShown(*outcome.error, ShownIn::errorBox)};
        way += ", error box";
    }
    expected.way = way;
    return expected;
}

// Recalculate may change the calculator it runs on, so it gets a copy. That copy then becomes the
// state the window's own calculator must have reached.
Expected EntryLeft(const CalculatorView& before, std::size_t period, AsShown asShown) {
    Calculator calculator = before.calculator;
    const Outcome outcome = calculator.Recalculate(allPeriods[period], before.periods[period],
                                                   before.edits[period], before.tax);
    return FromOutcome(before, calculator, outcome, "entry", asShown);
}

// TaxChange is called on the const calculator and the same calculator goes into the expectation:
// leaving the bracket must not touch the gross figures or SalaryValid.
Expected BracketLeft(const CalculatorView& before, AsShown asShown) {
    const Outcome outcome = before.calculator.TaxChange(before.tax);
    return FromOutcome(before, before.calculator, outcome, "bracket left", asShown);
}

void Compare(std::vector<std::string>& problems, std::string_view what, const std::string& shown,
             const std::string& expected) {
    if (shown != expected) {
        // Where long texts part, which their quoted ends need not show.
        const auto parting =
            std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
        // The position is counted in code points, from one. With "12.50" shown and "12.75"
        // expected the first three characters agree, so the report names character 4 and quotes
        // "50" for "75". If one text is the start of the other, mismatch stops at the shorter end
        // and that side's excerpt is empty.
        const std::size_t at = CodePoints(
            std::string_view(shown).substr(0, std::size_t(parting.first - shown.begin())));
        problems.push_back(
            std::string(what) + " shows " + Quoted(shown) + ", expected " + Quoted(expected) +
            ", from character " + std::to_string(at + 1) + " on: " +
            Quoted(std::string_view(shown).substr(std::size_t(parting.first - shown.begin()), 12)) +
            " for " +
            Quoted(std::string_view(expected).substr(std::size_t(parting.second - expected.begin()),
                                                     12)));
    }
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : " | ") + text;
    }
    return joined;
}

std::vector<std::string> CompareBoxes(const std::vector<SeenWindow>& windows,
                                      const std::vector<std::string>& expected) {
    // The error box is the framework's, captioned with the program's title.
    const std::string_view title = design::calculator::window.caption;
    std::vector<std::string> problems;
    std::vector<std::string> texts;
    for (const SeenWindow& window : windows) {
        // The text is kept even for a window that turns out not to be an error box, so a stray
        // window can be reported twice, once for its kind and once for its text.
        texts.push_back(window.text);
        if (!window.messageBox || window.title != title || !window.errorIcon ||
            window.buttons != 1) {
            problems.push_back("a window that is no error box opened: " + window.kind + " titled " +
                               Quoted(window.title) + " with " + std::to_string(window.buttons) +
                               " buttons" + (window.errorIcon ? "" : ", no error icon"));
        }
    }
    // Comparing the whole lists catches a missing box, an extra one and a wrong order as well as a
    // wrong text.
    if (texts != expected) {
        problems.push_back("error boxes [" + Joined(texts) + "], expected [" + Joined(expected) +
                           "]");
    }
    return problems;
}

// Only the texts the program writes: the fixed ones, or the rejection message of the
// bracket text that a handler could have read in this step.
std::vector<std::string> CheckProgramTexts(const CalculatorView& before,
                                           const CalculatorView& after, AsShown asShown) {
    std::vector<std::string> problems;
    const bool known = after.status == before.status || after.status == welcome ||
                       after.status == blank || after.status == noSalary ||
                       Among(netComments, after.status) ||
                       after.status == asShown(before.tax + rejectedSuffix, ShownIn::statusLine);
    if (!known) {
        problems.push_back("the status line holds a text the program never writes: " +
                           Quoted(after.status));
    }
    if (!Among(flagCaptions, after.flag)) {
        problems.push_back("the gross/net label holds a text the program never writes: " +
                           Quoted(after.flag));
    }
    return problems;
}

} // namespace

StepVerdict CheckStep(const CalculatorView& before, const CalculatorView& after,
                      const std::vector<SeenWindow>& windows, AsShown asShown) {
    // Empty when the focus did not move, and also when no control had it before. From "Tax" to
    // another control it is "Tax", which selects BracketLeft below.
    const std::string left = after.focus != before.focus ? before.focus : std::string();
    const std::optional<std::size_t> period = PeriodOf(left);
    const Expected expected = period          ? EntryLeft(before, *period, asShown)
                              : left == "Tax" ? BracketLeft(before, asShown)
                                              : NothingRan(before);
    // Typing changes the text of the focused control, and only when no handler ran.
    const std::string edited = left.empty() ? before.focus : std::string();

    // The replay uses the calculator itself, so a wrong text in there would agree with the window.
    // Checking against the fixed lists catches that case.
    std::vector<std::string> problems = CheckProgramTexts(before, after, asShown);
    for (std::string& problem : CompareBoxes(windows, expected.boxes)) {
        problems.push_back(std::move(problem));
    }
    Compare(problems, "the status line", after.status, expected.status);
    Compare(problems, "the gross/net label", after.flag, expected.flag);
    for (std::size_t p = 0; p < periodCount; ++p) {
        if (expected.fields) {
            Compare(problems, fieldNames[p], after.periods[p], (*expected.fields)[p]);
        } else if (fieldNames[p] != edited) {
            Compare(problems, fieldNames[p], after.periods[p], before.periods[p]);
        }
        // What the program writes is its own until the user types; whether typing changed the
        // text at all, the control knows.
        const std::optional<FieldEdit> edit = expected.fields ? FieldEdit::unedited
                                              : fieldNames[p] != edited
                                                  ? before.edits[p]
                                                  : std::optional<FieldEdit>();
        // The control being typed in has no expected flag and is skipped, since a key may or may
        // not have changed its text.
        if (edit && after.edits[p] != *edit) {
            problems.push_back(std::string(fieldNames[p]) + (after.edits[p] == FieldEdit::edited
                                                                 ? " counts as edited"
                                                                 : " counts as unedited"));
        }
    }
    // When the focus has just left Tax, edited is empty, so its text is compared then too: the
    // handlers must leave it as typed.
    if (edited != "Tax") {
        Compare(problems, "Tax", after.tax, before.tax);
    }
    // Also where a conversion overflows: the figures and SalaryValid must stay as they were.
    if (after.calculator.Gross() != expected.calculator.Gross()) {
        problems.push_back("the gross figures are not the ones expected");
    }
    if (after.calculator.SalaryValid() != expected.calculator.SalaryValid()) {
        problems.push_back(std::string("SalaryValid is ") +
                           (after.calculator.SalaryValid() ? "true" : "false"));
    }
    if (after.beeps != expected.beeps) {
        // Totals are turned back into counts for this step: 4 before, 6 after and 5 expected reads
        // "2 beeps, expected 1".
        problems.push_back(std::to_string(after.beeps - before.beeps) + " beeps, expected " +
                           std::to_string(expected.beeps - before.beeps));
    }
    return {expected.way, problems};
}

std::string Quoted(std::string_view utf8) {
    constexpr std::size_t shown = 40;
    const std::size_t length = CodePoints(utf8);
    // Up to 60 characters are shown whole. A text of 100 keeps characters 0 to 19 and 80 to 99,
    // with the ellipsis put in at index 20. The slack of 20 means a cut drops at least 21
    // characters.
    const bool cut = length > shown + 20;
    std::string quoted = "\"";
    std::size_t index = 0;
    while (!utf8.empty()) {
        const std::optional<DecodedCharacter> character = DecodeUtf8(utf8);
        // A byte that doesn't decode is taken as one character of one byte, so the loop still
        // moves on.
        const std::size_t bytes = character ? character->length : 1;
        if (cut && index == shown / 2) {
            quoted += "\u2026";
        }
        if (!cut || index < shown / 2 || index >= length - shown / 2) {
            const char32_t code = character ? character->codePoint : 0xFFFD;
            if (code == '"' || code == '\\') {
                quoted += '\\';
                quoted += char(code);
            } else if (code < 0x20 || (code >= 0x7F && code < 0xA0) || IsSurrogate(code)) {
                static const char hex[] = "0123456789abcdef";
                quoted += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4) {
                    quoted += hex[(code >> shift) & 0xF];
                }
            } else {
                quoted.append(utf8.substr(0, bytes));
            }
        }
        utf8.remove_prefix(bytes);
        ++index;
    }
    quoted += '"';
    if (cut) {
        quoted += " (" + std::to_string(length) + " characters)";
    }
    return quoted;
}

} // namespace monkey

#pragma once

#include "Calculator.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The judge of a monkey run, the same for both front ends: what each step must have left in
// the calculator window, worked out by the calculator itself on a copy of what the window
// held before, and compared with what the window shows. Each front end reads its controls
// into a CalculatorView before and after a step, and the boxes that opened in between.
namespace monkey {

// What the calculator window shows and holds at one moment. Texts are UTF-8, converted as
// the window hands them to the calculator.
struct CalculatorView {
    std::array<std::string, periodCount> periods; // Hrly, Dly, Wkly, Mnthly, Yrly
    // Whether the user has changed each period field since the program wrote it, as the
    // control tells.
    std::array<FieldEdit, periodCount> edits{};
    std::string tax;
    std::string status;
    std::string flag;
    Calculator calculator;
    // The design's name of the control with the calculator window's focus, kept while
    // another window is active; empty for none.
    std::string focus;
    std::size_t beeps = 0;
};

// A window that opened by itself during the step: normally the error box.
struct SeenWindow {
    bool messageBox = true; // a standard message box, not some other window
    std::string kind;       // what it is, for the report
    std::string title;
    std::string text;
    bool errorIcon = false;
    int buttons = 0;
};

struct StepVerdict {
    std::string way;                   // the way the step took through the handlers
    std::vector<std::string> problems; // one line for each thing that is wrong
};

// Where the window shows a text of the calculator.
enum class ShownIn { field, label, statusLine, errorBox };

// How a text of the calculator reads back from the control it was written into: the front
// end's conversions there and back, and whatever the control itself does to it (a status
// bar may show control characters as blanks).
using AsShown = std::string (*)(std::string_view utf8, ShownIn where);

// Judges one step. The focus tells which exit handler ran, if any: one runs when the focus
// passes from its control to another. The fixed texts are checked on their own.
StepVerdict CheckStep(const CalculatorView& before, const CalculatorView& after,
                      const std::vector<SeenWindow>& windows, AsShown asShown);

// A text as a report line shows it: quoted, control characters escaped, a long one cut in
// the middle with its length.
std::string Quoted(std::string_view utf8);

} // namespace monkey

#include "PrintMode.h"

#include "Calculator.h"

#include <array>
#include <string>

namespace {

// The status line's text when there is nothing to say.
constexpr std::string_view blank = " ";

} // namespace

TextAnswer PrintAmounts(char periodLetter, std::string_view amount, std::string_view bracket) {
    Calculator calculator;
    calculator.Start();
    const Outcome outcome = calculator.Recalculate(periodLetter, amount, bracket);
    // The window's error box ends the message with a full stop.
    if (outcome.error) {
        return Refusal(*outcome.error + ".");
    }
    // Every character before the place of a rejection is one the syntax accepts, which is
    // one byte long, so the 1-based place counts characters as well as bytes.
    if (outcome.rejectedAt != 0) {
        return Refusal("amount " + QuotedArgument(amount) + " rejected at character " +
                       std::to_string(outcome.rejectedAt));
    }
    // The window beeps at a bracket it rejects and says why in the status line.
    if (outcome.beep) {
        return Refusal(EscapedText(outcome.statusLine));
    }
    TextAnswer answer;
    std::string& out = answer.standardOutput;
    const std::array<std::string, periodCount>& amounts = outcome.amounts.value();
    for (std::size_t period = 0; period < periodCount; ++period) {
        out.append(periodCaptions[period]).append(" ").append(amounts[period]).append("\n");
    }
    out.append(outcome.grossNetLabel.value()).append("\n");
    if (outcome.statusLine != blank) {
        out.append(outcome.statusLine).append("\n");
    }
    return answer;
}

#include "PrintMode.h"

#include "Calculator.h"
#include "Utf8.h"

#include <array>
#include <string>

namespace {

// The status line's text when there is nothing to say.
constexpr std::string_view blank = " ";

} // namespace

TextAnswer PrintAmounts(Period period, std::string_view amount, std::string_view bracket) {
    // The window's field would hand on only its first characters, without a word.
    if (FirstCodePoints(amount, entryLimit).size() < amount.size()) {
        return Refusal("amount " + QuotedArgument(amount) + " is longer than " +
                       std::to_string(entryLimit) + " characters");
    }
    Calculator calculator;
    calculator.Start();
    const Outcome outcome = calculator.Recalculate(period, amount, bracket);
    if (outcome.error) {
        return Refusal(*outcome.error);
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
    for (Period shown : allPeriods) {
        out.append(NamesOf(shown).caption).append(" ").append(amounts[IndexOf(shown)]).append("\n");
    }
    out.append(outcome.grossNetLabel.value()).append("\n");
    if (outcome.statusLine != blank) {
        out.append(outcome.statusLine).append("\n");
    }
    return answer;
}

#include "PrintMode.h"

#include "Calculator.h"
#include "FormattedText.h"
#include "ProgramCatalogue.h"
#include "Utf8.h"

#include <array>
#include <string>

namespace {

// The status line's text when there is nothing to say.
constexpr std::string_view blank = " ";

} // namespace

TextAnswer PrintAmounts(Period period, std::string_view amount, std::string_view bracket) {
    const Catalogue& catalogue = ProgramCatalogue();
    // The window's field would hand on only its first characters, without a word.
    if (FirstCodePoints(amount, entryLimit).size() < amount.size()) {
        const PluralText tooLong =
            // TRANSLATORS: Refusal of a command line: the first %s is the amount given, in
            // quotation marks, the second the most characters a field takes, 255.
            NP_("amount %s is longer than %s character", "amount %s is longer than %s characters");
        return Refusal(FilledText(catalogue.Plural(tooLong, entryLimit),
                                  {QuotedArgument(amount), DecimalText(entryLimit)}));
    }
    Calculator calculator(catalogue);
    calculator.Start();
    const Outcome outcome = calculator.Recalculate(period, amount, FieldEdit::edited, bracket);
    if (outcome.error) {
        return Refusal(*outcome.error);
    }
    // Every character before the place of a rejection is one the syntax accepts, which is
    // one byte long, so the 1-based place counts characters as well as bytes.
    if (outcome.rejectedAt != 0) {
        const PluralText rejected =
            // TRANSLATORS: Refusal of a command line: the first %s is the amount given, in
            // quotation marks, the second the place (counted from 1) of its first character that is
            // not part of an amount.
            NP_("amount %s rejected at character %s", "amount %s rejected at character %s");
        return Refusal(FilledText(catalogue.Plural(rejected, outcome.rejectedAt),
                                  {QuotedArgument(amount), DecimalText(outcome.rejectedAt)}));
    }
    // The window beeps at a bracket it rejects and says why in the status line.
    if (outcome.beep) {
        return Refusal(EscapedText(outcome.statusLine));
    }
    TextAnswer answer;
    std::string& out = answer.standardOutput;
    const std::array<std::string, periodCount>& amounts = outcome.amounts.value();
    // TRANSLATORS: A line of the printed amounts: the first %s is a period's caption
    // ("Hourly:"), the second its amount.
    const std::string_view line = catalogue.Translate(NC_("printed amount", "%s %s"));
    for (Period shown : allPeriods) {
        out.append(FilledText(line, {catalogue.Translate(NamesOf(shown).caption),
                                     amounts[IndexOf(shown)]}))
            .append("\n");
    }
    out.append(outcome.grossNetLabel.value()).append("\n");
    if (outcome.statusLine != blank) {
        out.append(outcome.statusLine).append("\n");
    }
    return answer;
}

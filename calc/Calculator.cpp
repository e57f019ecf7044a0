#include "Calculator.h"

#include "CurrencyText.h"
#include "EntrySyntax.h"
#include "FormattedText.h"
#include "ProgramIdentity.h"
#include "TextMarkers.h"
#include "Utf8.h"

namespace {

// A string rather than a view: g++ 12 at -O3 takes the copy of a one-character view into a
// fresh string for an overlapping copy and warns (-Wrestrict); a string's copy it does not.
const std::string blank = " ";

} // namespace

std::string ErrorText(const std::exception& error) {
    return std::string(error.what()) + ".";
}

CalculatorTexts::CalculatorTexts(const Catalogue& catalogue)
    // TRANSLATORS: Status line, when the calculator window opens; %s is the program's name.
    // About 40 characters fit.
    : welcome(LimitedFilledText(catalogue.Translate(N_("Welcome to %s")), programName)),
      // TRANSLATORS: Beside the yearly field once amounts are shown, and before them where
      // they are printed and spoken: the amounts are before tax. About 16 characters fit.
      grossIncome(catalogue.Translate(N_("Gross Income"))),
      // TRANSLATORS: Beside the yearly field once a tax bracket is given, and before the
      // amounts where they are printed and spoken: the amounts are after tax. About 16
      // characters fit.
      netIncome(catalogue.Translate(N_("Net Income"))),
      // TRANSLATORS: Status line (and the command line's refusal), when a tax bracket is
      // given before any amount. About 40 characters fit.
      noSalary(catalogue.Translate(N_("Salary data isn't valid."))),
      // TRANSLATORS: Status line (and the command line's refusal), when the tax bracket is
      // not a number; %s is the text of the tax-bracket field. About 40 characters fit.
      rejectedBracket(catalogue.Translate(N_("%s is not a valid entry."))),
      // TRANSLATORS: The error box, when an amount is too large for any period's figure.
      overflow(catalogue.Translate(N_("Floating point overflow."))),
      formatTooLong(
          // TRANSLATORS: The error box, when the tax-bracket field holds more text than a status
          // line can take; %s is the limit, 4096.
          LimitedFilledText(catalogue.Plural(NP_("Format result longer than %s character.",
                                                 "Format result longer than %s characters."),
                                             formatLimit),
                            DecimalText(formatLimit))) {
    for (std::size_t row = 0; row < netCommentCount; ++row) {
        netComments[row] = ::netComments[row] == blank ? ::netComments[row]
                                                       : catalogue.Translate(::netComments[row]);
    }
}

Outcome Calculator::Start() {
    gross = {};
    salaryValid = false;
    Outcome outcome;
    outcome.statusLine = words.welcome;
    outcome.grossNetLabel = blank;
    return outcome;
}

Outcome Calculator::Recalculate(Period period, std::string_view fieldText, FieldEdit edit,
                                std::string_view taxText) {
    Outcome outcome;
    outcome.statusLine = blank;
    // The design rejects its own currency texts ("$80.00") as entries, so that leaving a field
    // without editing it changes nothing. Under settings without a symbol ("1,733") and for
    // amounts in E-notation the text would read as an entry, a rounded one, and the pay would
    // drift at every Tab: so it is not read.
    if (edit == FieldEdit::unedited) {
        return outcome;
    }
    try {
        const Entry entry = ParseEntry(FirstCodePoints(fieldText, entryLimit));
        // Stored before the verdict is looked at: the value a rejected text had built up
        // overflows just like an accepted one.
        const Figure entered = ToFigure(entry.value);
        if (!entry.accepted()) {
            outcome.rejectedAt = entry.position;
            return outcome;
        }
        // All five figures are formed before anything is stored, so an amount that
        // overflows in one period leaves the calculator as it was.
        gross = ConvertPeriods(period, entered);
        salaryValid = true;
    } catch (const EOverflow&) {
        outcome.error = std::string(words.overflow);
        return outcome;
    }
    outcome.amounts = GrossTexts();
    // Set before the bracket is looked at: a bracket that turns out invalid must not leave
    // gross amounts labelled as net.
    outcome.grossNetLabel = std::string(words.grossIncome);
    if (!taxText.empty()) {
        Outcome net = TaxChange(taxText);
        if (net.amounts) {
            outcome.amounts = std::move(net.amounts);
        }
        if (net.grossNetLabel) {
            outcome.grossNetLabel = std::move(net.grossNetLabel);
        }
        outcome.statusLine = std::move(net.statusLine);
        outcome.beep = net.beep;
        outcome.error = std::move(net.error);
    }
    return outcome;
}

Outcome Calculator::TaxChange(std::string_view taxText) const {
    Outcome outcome;
    outcome.statusLine = blank;
    if (!salaryValid) {
        outcome.statusLine = words.noSalary;
        outcome.beep = true;
        return outcome;
    }
    // Only a field with no character at all brings the gross amounts back; blanks are read
    // as a bracket, and rejected.
    if (taxText.empty()) {
        outcome.amounts = GrossTexts();
        outcome.grossNetLabel = std::string(words.grossIncome);
        return outcome;
    }
    Figure bracket;
    try {
        const Entry entry = ParseEntry(taxText);
        // Stored before the verdict is looked at, as for a period entry.
        bracket = ToFigure(entry.value);
        if (!entry.accepted() || FromFigure(bracket) < 0) {
            outcome.statusLine = LimitedFilledText(words.rejectedBracket, taxText);
            outcome.beep = true;
            return outcome;
        }
    } catch (const EOverflow&) {
        outcome.error = std::string(words.overflow);
        return outcome;
    } catch (const EFormatTooLong&) {
        outcome.error = words.formatTooLong;
        return outcome;
    }
    const Figure netFactor = NetFactor(bracket);
    std::array<std::string, periodCount> texts;
    for (std::size_t period = 0; period < periodCount; ++period) {
        texts[period] = CurrencyText(NetAmount(gross[period], netFactor));
    }
    outcome.amounts = std::move(texts);
    outcome.statusLine = words.netComments[NetCommentRow(netFactor)];
    outcome.grossNetLabel = std::string(words.netIncome);
    return outcome;
}

std::array<std::string, periodCount> Calculator::GrossTexts() const {
    std::array<std::string, periodCount> texts;
    for (std::size_t period = 0; period < periodCount; ++period) {
        texts[period] = CurrencyText(FromFigure(gross[period]));
    }
    return texts;
}

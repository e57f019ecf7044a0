#include "Calculator.h"

#include "CurrencyText.h"
#include "EntrySyntax.h"
#include "ExtendedPrecision.h"
#include "FormattedText.h"
#include "JoinedText.h"
#include "NetIncome.h"
#include "ProgramIdentity.h"
#include "Utf8.h"

namespace {

constexpr std::string_view welcomeTo = "Welcome to ";
constexpr std::string_view welcome = joinedText<welcomeTo, programName>;
// A string rather than a view: g++ 12 at -O3 takes the copy of a one-character view into a
// fresh string for an overlapping copy and warns (-Wrestrict); a string's copy it does not.
const std::string blank = " ";
constexpr std::string_view grossIncome = "Gross Income";
constexpr std::string_view netIncome = "Net Income";
constexpr std::string_view noSalary = "Salary data isn't valid.";
constexpr std::string_view rejectedBracket = "%s is not a valid entry.";

} // namespace

std::string ErrorText(const std::exception& error) {
    return std::string(error.what()) + ".";
}

Outcome Calculator::Start() {
    *this = Calculator{};
    Outcome outcome;
    outcome.statusLine = welcome;
    outcome.grossNetLabel = blank;
    return outcome;
}

Outcome Calculator::Recalculate(Period period, std::string_view fieldText,
                                std::string_view taxText) {
    const ExtendedPrecision precision;
    Outcome outcome;
    outcome.statusLine = blank;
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
    } catch (const EOverflow& error) {
        outcome.error = ErrorText(error);
        return outcome;
    }
    outcome.amounts = GrossTexts();
    // Set before the bracket is looked at: a bracket that turns out invalid must not leave
    // gross amounts labelled as net.
    outcome.grossNetLabel = grossIncome;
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
    const ExtendedPrecision precision;
    Outcome outcome;
    outcome.statusLine = blank;
    if (!salaryValid) {
        outcome.statusLine = noSalary;
        outcome.beep = true;
        return outcome;
    }
    // Only a field with no character at all brings the gross amounts back; blanks are read
    // as a bracket, and rejected.
    if (taxText.empty()) {
        outcome.amounts = GrossTexts();
        outcome.grossNetLabel = grossIncome;
        return outcome;
    }
    Figure bracket;
    try {
        const Entry entry = ParseEntry(taxText);
        // Stored before the verdict is looked at, as for a period entry.
        bracket = ToFigure(entry.value);
        if (!entry.accepted() || FromFigure(bracket) < 0) {
            outcome.statusLine = FormatText(rejectedBracket, taxText);
            outcome.beep = true;
            return outcome;
        }
    } catch (const EOverflow& error) {
        outcome.error = ErrorText(error);
        return outcome;
    } catch (const EFormatTooLong& error) {
        outcome.error = ErrorText(error);
        return outcome;
    }
    const Figure netFactor = NetFactor(bracket);
    std::array<std::string, periodCount> texts;
    for (std::size_t period = 0; period < periodCount; ++period) {
        texts[period] = CurrencyText(NetAmount(gross[period], netFactor));
    }
    outcome.amounts = std::move(texts);
    outcome.statusLine = NetComment(netFactor);
    outcome.grossNetLabel = netIncome;
    return outcome;
}

std::array<std::string, periodCount> Calculator::GrossTexts() const {
    std::array<std::string, periodCount> texts;
    for (std::size_t period = 0; period < periodCount; ++period) {
        texts[period] = CurrencyText(FromFigure(gross[period]));
    }
    return texts;
}

#pragma once

#include "Catalogue.h"
#include "NetIncome.h"
#include "PeriodConversion.h"

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

// Whether the user has changed a period field's text since the program last wrote into it.
// The window tells, from its control: a text the user typed is edited even where it equals
// what was there.
enum class FieldEdit { unedited, edited };

// What one operation of the calculator leaves for its window to show. All texts are UTF-8.
// Whatever holds no value keeps what the window shows now.
struct Outcome {
    // The texts of the five period fields, hourly first.
    std::optional<std::array<std::string, periodCount>> amounts;
    // Every operation writes the status line.
    std::string statusLine;
    // The gross/net label beside the yearly field.
    std::optional<std::string> grossNetLabel;
    bool beep = false;
    // Where the entry syntax rejected a period field's text (1-based, as ParseEntry counts),
    // or 0. The window leaves a rejected text where it is without a word; a front end that
    // cannot show the text being typed has to say so.
    std::size_t rejectedAt = 0;
    // What the error box shows for an error that ended the operation, a whole sentence.
    // Whatever the operation had changed before it stays changed.
    std::optional<std::string> error;
};

// A period field hands on no more than this many characters (code points) of its text.
inline constexpr std::size_t entryLimit = 255;

// What the error box shows for an error that no operation foresaw: its message, which is
// English, and a full stop.
std::string ErrorText(const std::exception& error);

// Everything the calculator writes, in one language: looked up in a catalogue once, when a
// window or an answer is made, so that leaving a field looks nothing up.
struct CalculatorTexts {
    explicit CalculatorTexts(const Catalogue& catalogue = English());

    std::string welcome;
    std::string_view grossIncome;
    std::string_view netIncome;
    std::string_view noSalary;
    // With "%s" for the rejected text.
    std::string_view rejectedBracket;
    std::array<std::string_view, netCommentCount> netComments;
    // The error box's sentences.
    std::string_view overflow;
    std::string formatTooLong;
};

// The pay calculator: the five gross figures and whether an entry has been accepted yet,
// and the rules of what leaving each field does with them. Amounts are written as currency
// texts under the process-wide currency settings.
class Calculator {
public:
    explicit Calculator(const Catalogue& catalogue = English()) : words(catalogue) {}

    // A fresh start: no salary yet, and the window's opening texts.
    Outcome Start();

    // Leaving the field of `period` that holds fieldText, with taxText in the tax-bracket
    // field. An accepted amount replaces all five gross figures and writes them, then hands
    // over to the net income when the bracket field holds text.
    // A rejected text only blanks the status line and tells where it was rejected; an
    // amount that overflows in any period changes nothing and reports the error.
    // A field left unedited is not read at all, and only blanks the status line: what the
    // program wrote there is a currency text, which must never come back as a new entry.
    Outcome Recalculate(Period period, std::string_view fieldText, FieldEdit edit,
                        std::string_view taxText);

    // Leaving the tax-bracket field: net amounts for the bracket, the gross ones again for an
    // empty field, or a report of what is wrong. Never changes the gross figures. Despite its
    // name, which is the design's, it runs once the field is left, not at every change of
    // its text; Recalculate runs it too, for the net half of an accepted amount.
    Outcome TaxChange(std::string_view taxText) const;

    const GrossFigures& Gross() const { return gross; }
    bool SalaryValid() const { return salaryValid; }

private:
    std::array<std::string, periodCount> GrossTexts() const;

    CalculatorTexts words;
    GrossFigures gross{};
    bool salaryValid = false;
};

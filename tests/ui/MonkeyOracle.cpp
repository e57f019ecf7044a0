#include "MonkeyOracle.h"

#include "CurrencyText.h"
#include "EntrySyntax.h"
#include "Figure.h"
#include "MonkeyTexts.h"
#include "NetIncome.h"
#include "Platform.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

// Every text the program ever writes into its status line and its gross/net label, written
// out here rather than taken from the program; the rejection message is the only one built
// from input.
const QString welcome = "Welcome to Paytrove";
const QString blank = " ";
const QString noSalary = "Salary data isn't valid.";
const QString rejectedSuffix = " is not a valid entry.";
const QStringList netComments = {
    "Get real, it's never THAT bad!",
    "Let me guess... child support for 14 kids?",
    "Where do you live, Sweden?",
    " ",
    "So you bank on the Grand Cayman Islands, ay?",
};
const QStringList flagCaptions = {" ", "Gross Income", "Net Income"};

// The two errors that may escape a handler, as the error box shows them.
const QString overflowBox = "Floating point overflow.";
const QString tooLongBox = "Format result longer than 4096 characters.";
constexpr qsizetype formatLimit = 4096;

// A period field hands on no more than this many characters.
constexpr qsizetype entryLimit = 255;

using FieldTexts = std::array<QString, periodCount>;

QLineEdit* PeriodField(std::size_t period) {
    QLineEdit* const fields[periodCount] = {MainForm->Hrly, MainForm->Dly, MainForm->Wkly,
                                            MainForm->Mnthly, MainForm->Yrly};
    return fields[period];
}

std::optional<std::size_t> PeriodOf(const QWidget* control) {
    for (std::size_t period = 0; period < periodCount; ++period) {
        if (PeriodField(period) == control) {
            return period;
        }
    }
    return std::nullopt;
}

QString Text(Extended value) {
    return QString::fromStdString(CurrencyText(value));
}

FieldTexts GrossTexts(const GrossFigures& gross) {
    FieldTexts texts;
    for (std::size_t period = 0; period < periodCount; ++period) {
        texts[period] = Text(FromFigure(gross[period]));
    }
    return texts;
}

FieldTexts NetTexts(const GrossFigures& gross, Figure netFactor) {
    FieldTexts texts;
    for (std::size_t period = 0; period < periodCount; ++period) {
        texts[period] = Text(NetAmount(gross[period], netFactor));
    }
    return texts;
}

// What a step must leave behind. Whatever has no value here must be as it was, except
// the text of the control being edited.
struct Expected {
    std::optional<FieldTexts> fields;
    QString status;
    QString flag;
    std::optional<GrossFigures> gross;
    std::optional<bool> salaryValid;
    // False where an overflow part-way through a conversion leaves the figures open.
    bool calculatorKnown = true;
    QStringList boxes;
    std::size_t beeps = 0;
    // Which way through the handlers the step took.
    QString way = "nothing ran";
};

Expected NothingRan(const CalculatorSnapshot& before) {
    Expected expected;
    expected.status = before.status;
    expected.flag = before.flag;
    expected.beeps = before.beeps;
    return expected;
}

// A bracket, as the tax-bracket field's text is read: stored as a figure even when the
// text is rejected, so that an out-of-range value overflows first; then accepted only
// when it is well-formed and not negative.
struct Bracket {
    enum Kind { Overflows, Rejected, Accepted } kind;
    Figure netFactor{};
};

Bracket JudgeBracket(const QString& text) {
    const Entry entry = ParseEntry(text.toStdString());
    Figure bracket;
    try {
        bracket = ToFigure(entry.value);
    } catch (const EOverflow&) {
        return {Bracket::Overflows};
    }
    if (!entry.accepted() || FromFigure(bracket) < 0) {
        return {Bracket::Rejected};
    }
    return {Bracket::Accepted, NetFactor(bracket)};
}

// The net-income outcome of a bracket text: net amounts and a comment, or a report of the
// rejected text (in an error box when the message would be too long), or the overflow box.
void ApplyBracket(Expected& expected, const QString& tax, const GrossFigures& gross) {
    const Bracket bracket = JudgeBracket(tax);
    switch (bracket.kind) {
    case Bracket::Overflows:
        expected.boxes = {overflowBox};
        expected.way += ", bracket overflows";
        break;
    case Bracket::Rejected:
        if (tax.size() + rejectedSuffix.size() > formatLimit) {
            expected.boxes = {tooLongBox};
            expected.way += ", bracket rejected, message too long";
        } else {
            expected.status = tax + rejectedSuffix;
            ++expected.beeps;
            expected.way += ", bracket rejected";
        }
        break;
    case Bracket::Accepted:
        expected.fields = NetTexts(gross, bracket.netFactor);
        expected.status = QString::fromUtf8(NetComment(bracket.netFactor));
        expected.flag = "Net Income";
        expected.way += ", net amounts";
        break;
    }
}

// Leaving a period field: its text (cut to the entry limit) replaces the five figures when
// it is an accepted amount whose conversions all fit; the fields then show the gross
// amounts, or the net ones when the bracket field holds text.
Expected EntryLeft(const CalculatorSnapshot& before, std::size_t period) {
    Expected expected = NothingRan(before);
    expected.status = blank;
    expected.way = "entry";
    const Entry entry = ParseEntry(before.periods[period].left(entryLimit).toStdString());
    Figure entered;
    try {
        entered = ToFigure(entry.value);
    } catch (const EOverflow&) {
        expected.boxes = {overflowBox};
        expected.way += " overflows";
        return expected;
    }
    if (!entry.accepted()) {
        expected.way += " rejected";
        return expected;
    }
    GrossFigures gross;
    try {
        gross = ConvertPeriods(period, entered);
    } catch (const EOverflow&) {
        expected.boxes = {overflowBox};
        expected.calculatorKnown = false;
        expected.way += " accepted, a conversion overflows";
        return expected;
    }
    expected.gross = gross;
    expected.salaryValid = true;
    expected.fields = GrossTexts(gross);
    expected.flag = "Gross Income";
    expected.way += " accepted";
    if (before.tax.isEmpty()) {
        expected.way += ", gross amounts";
    } else {
        ApplyBracket(expected, before.tax, gross);
    }
    return expected;
}

// Leaving the bracket field: no salary yet is reported whatever it holds; an empty field
// brings the gross amounts back; any other text is read as a bracket.
Expected BracketLeft(const CalculatorSnapshot& before) {
    Expected expected = NothingRan(before);
    expected.status = blank;
    expected.way = "bracket left";
    if (!before.calculator.SalaryValid) {
        expected.status = noSalary;
        ++expected.beeps;
        expected.way += ", no salary yet";
        return expected;
    }
    if (before.tax.isEmpty()) {
        expected.fields = GrossTexts(before.calculator.gross);
        expected.flag = "Gross Income";
        expected.way += " empty, gross amounts";
        return expected;
    }
    ApplyBracket(expected, before.tax, before.calculator.gross);
    return expected;
}

void Compare(QStringList& problems, const QString& what, const QString& shown,
             const QString& expected) {
    if (shown != expected) {
        problems << QString("%1 shows %2, expected %3").arg(what, Quoted(shown), Quoted(expected));
    }
}

QStringList CompareBoxes(const std::vector<SeenBox>& boxes, const QStringList& expected) {
    QStringList problems;
    QStringList texts;
    for (const SeenBox& box : boxes) {
        texts << box.text;
        if (box.kind != "QMessageBox" || box.title != "Paytrove" || !box.critical ||
            box.buttons != 1) {
            problems << QString("a window that is no error box opened: %1 titled %2")
                            .arg(box.kind, Quoted(box.title));
        }
    }
    if (texts != expected) {
        problems << QString("error boxes [%1], expected [%2]")
                        .arg(texts.join(" | "), expected.join(" | "));
    }
    return problems;
}

// Only the texts the program writes: the fixed ones, or the rejection message of the
// bracket text that a handler could have read in this step.
QStringList CheckProgramTexts(const CalculatorSnapshot& before, const CalculatorSnapshot& after) {
    QStringList problems;
    const bool known = after.status == before.status || after.status == welcome ||
                       after.status == blank || after.status == noSalary ||
                       netComments.contains(after.status) ||
                       after.status == before.tax + rejectedSuffix;
    if (!known) {
        problems << "the status line holds a text the program never writes: " +
                        Quoted(after.status);
    }
    if (!flagCaptions.contains(after.flag)) {
        problems << "the gross/net label holds a text the program never writes: " +
                        Quoted(after.flag);
    }
    return problems;
}

} // namespace

CalculatorSnapshot TakeSnapshot() {
    CalculatorSnapshot snapshot;
    for (std::size_t period = 0; period < periodCount; ++period) {
        snapshot.periods[period] = PeriodField(period)->text();
    }
    snapshot.tax = MainForm->Tax->text();
    snapshot.status = MainForm->findChild<QLabel*>("StatusLine")->text();
    snapshot.flag = MainForm->Flag->text();
    snapshot.calculator = Calculator();
    snapshot.focus = MainForm->focusWidget();
    snapshot.beeps = BeepCount();
    return snapshot;
}

StepVerdict CheckStep(const CalculatorSnapshot& before, const CalculatorSnapshot& after,
                      const std::vector<SeenBox>& boxes) {
    // A handler runs when the calculator's focus passes from its control to another one.
    const QWidget* left = after.focus != before.focus ? before.focus : nullptr;
    const std::optional<std::size_t> period = PeriodOf(left);
    const Expected expected = period                  ? EntryLeft(before, *period)
                              : left == MainForm->Tax ? BracketLeft(before)
                                                      : NothingRan(before);
    // Typing changes the text of the focused control, and only when no handler ran.
    const QWidget* edited = left == nullptr ? before.focus : nullptr;

    QStringList problems = CheckProgramTexts(before, after);
    problems << CompareBoxes(boxes, expected.boxes);
    Compare(problems, "the status line", after.status, expected.status);
    Compare(problems, "the gross/net label", after.flag, expected.flag);
    for (std::size_t p = 0; p < periodCount; ++p) {
        if (expected.fields) {
            Compare(problems, PeriodField(p)->objectName(), after.periods[p],
                    (*expected.fields)[p]);
        } else if (PeriodField(p) != edited) {
            Compare(problems, PeriodField(p)->objectName(), after.periods[p], before.periods[p]);
        }
    }
    if (MainForm->Tax != edited) {
        Compare(problems, "Tax", after.tax, before.tax);
    }
    if (expected.calculatorKnown) {
        if (after.calculator.gross != expected.gross.value_or(before.calculator.gross)) {
            problems << "the gross figures are not the ones expected";
        }
        if (after.calculator.SalaryValid !=
            expected.salaryValid.value_or(before.calculator.SalaryValid)) {
            problems << QString("SalaryValid is %1").arg(after.calculator.SalaryValid);
        }
    }
    if (after.beeps != expected.beeps) {
        problems << QString("%1 beeps, expected %2")
                        .arg(after.beeps - before.beeps)
                        .arg(expected.beeps - before.beeps);
    }
    return {expected.way, problems};
}

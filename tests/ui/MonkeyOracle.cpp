#include "MonkeyOracle.h"

#include "CoreText.h"
#include "MonkeyTexts.h"
#include "UiTestSupport.h"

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

// What a step must leave behind. Whatever has no value here must be as it was, except
// the text of the control being edited.
struct Expected {
    std::optional<FieldTexts> fields;
    QString status;
    QString flag;
    Calculator calculator;
    QStringList boxes;
    std::size_t beeps = 0;
    // Which way through the handlers the step took.
    QString way = "nothing ran";
};

Expected NothingRan(const CalculatorSnapshot& before) {
    Expected expected;
    expected.status = before.status;
    expected.flag = before.flag;
    expected.calculator = before.calculator;
    expected.beeps = before.beeps;
    return expected;
}

// The window must show what the calculator's outcome says, and its calculator must hold
// what the same operation left in a copy of the one it held before.
Expected FromOutcome(const CalculatorSnapshot& before, const Calculator& calculator,
                     const Outcome& outcome, QString way) {
    Expected expected = NothingRan(before);
    expected.calculator = calculator;
    expected.status = FromCoreText(outcome.statusLine);
    if (outcome.amounts) {
        FieldTexts texts;
        for (std::size_t period = 0; period < periodCount; ++period) {
            texts[period] = FromCoreText((*outcome.amounts)[period]);
        }
        expected.fields = texts;
        way += outcome.grossNetLabel == "Net Income" ? ", net amounts" : ", gross amounts";
    }
    if (outcome.grossNetLabel) {
        expected.flag = FromCoreText(*outcome.grossNetLabel);
    }
    if (outcome.beep) {
        ++expected.beeps;
        way += ", reported with a beep";
    }
    if (outcome.error) {
        expected.boxes = {FromCoreText(*outcome.error)};
        way += ", error box";
    }
    expected.way = way;
    return expected;
}

Expected EntryLeft(const CalculatorSnapshot& before, std::size_t period) {
    Calculator calculator = before.calculator;
    const Outcome outcome = calculator.Recalculate(
        allPeriods[period], ToCoreText(before.periods[period]), ToCoreText(before.tax));
    return FromOutcome(before, calculator, outcome, "entry");
}

Expected BracketLeft(const CalculatorSnapshot& before) {
    const Outcome outcome = before.calculator.TaxChange(ToCoreText(before.tax));
    return FromOutcome(before, before.calculator, outcome, "bracket left");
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
    snapshot.calculator = MainForm->Model();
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
    // Also where a conversion overflows: the figures and SalaryValid must stay as they were.
    if (after.calculator.Gross() != expected.calculator.Gross()) {
        problems << "the gross figures are not the ones expected";
    }
    if (after.calculator.SalaryValid() != expected.calculator.SalaryValid()) {
        problems << QString("SalaryValid is %1").arg(after.calculator.SalaryValid());
    }
    if (after.beeps != expected.beeps) {
        problems << QString("%1 beeps, expected %2")
                        .arg(after.beeps - before.beeps)
                        .arg(expected.beeps - before.beeps);
    }
    return {expected.way, problems};
}

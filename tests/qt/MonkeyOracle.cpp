/*
 * Carries the Qt calculator window to the toolkit-free judge and back. A snapshot is taken before
 * and after a step; both go with the boxes seen in between to monkey::CheckStep, whose verdict
 * returns as Qt strings. Widget texts pass through ToCoreText, so both sides compare in one form.
 */
#include "MonkeyOracle.h"

#include "CalculatorWindow.h"
#include "CoreText.h"
#include "UiTestSupport.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Sends a text through Qt's string type and back, so that it undergoes the same conversions as one
// read from a widget, wherever it is shown.
std::string AsShown(std::string_view utf8, monkey::ShownIn) {
    return ToCoreText(FromCoreText(utf8));
}

} // namespace

CalculatorSnapshot TakeSnapshot() {
    QLineEdit* const fields[periodCount] = {MainForm->Hrly, MainForm->Dly, MainForm->Wkly,
                                            MainForm->Mnthly, MainForm->Yrly};
    CalculatorSnapshot snapshot;
    for (std::size_t period = 0; period < periodCount; ++period) {
        snapshot.periods[period] = ToCoreText(fields[period]->text());
        // Qt sets this flag when the user edits and clears it on setText, so a field the program
        // filled counts as unedited.
        snapshot.edits[period] =
            fields[period]->isModified() ? FieldEdit::edited : FieldEdit::unedited;
    }
    snapshot.tax = ToCoreText(MainForm->Tax->text());
    snapshot.status = ToCoreText(MainForm->findChild<QLabel*>("StatusLine")->text());
    snapshot.flag = ToCoreText(MainForm->Flag->text());
    snapshot.calculator = MainForm->Model();
    // The window remembers this child even while another window is active; with none, the name
    // stays empty.
    const QWidget* focus = MainForm->focusWidget();
    snapshot.focus = focus != nullptr ? focus->objectName().toStdString() : std::string();
    snapshot.beeps = BeepCount();
    return snapshot;
}

StepVerdict CheckStep(const CalculatorSnapshot& before, const CalculatorSnapshot& after,
                      const std::vector<SeenBox>& boxes) {
    std::vector<monkey::SeenWindow> windows;
    for (const SeenBox& box : boxes) {
        windows.push_back({box.kind == "QMessageBox", box.kind.toStdString(), ToCoreText(box.title),
                           ToCoreText(box.text), box.critical, box.buttons});
    }
    const monkey::StepVerdict verdict = monkey::CheckStep(before, after, windows, AsShown);
    StepVerdict shown{QString::fromStdString(verdict.way), {}};
    for (const std::string& problem : verdict.problems) {
        shown.problems << QString::fromStdString(problem);
    }
    return shown;
}

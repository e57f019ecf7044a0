// The whole program as it starts under a German environment: the catalogue gettext chooses
// gives the windows' words, and Qt's own texts (the edit boxes' context menu) come in the same
// language from Qt's translation. Run with LANGUAGE=de or a German locale; the expected words
// are those of the catalogue the program reads, so the check is of the choosing and the
// loading, not of the translators' wording.
#include "AboutWindow.h"
#include "CalculatorLayout.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "LayoutText.h"
#include "Program.h"
#include "ProgramCatalogue.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <iostream>
#include <memory>

namespace {

int failures = 0;

void Expect(bool holds, const char* what, const QString& seen = {}) {
    if (!holds) {
        std::cerr << "FAIL: " << what << ": " << seen.toStdString() << "\n";
        ++failures;
    }
}

QString Translated(std::string_view marked) {
    return FromCoreText(ProgramCatalogue().Translate(marked));
}

void CheckGerman() {
    // The program's own words come from its German catalogue...
    const QString hourly = Translated(NamesOf(Period::hourly).caption);
    Expect(hourly != "Hourly:", "the catalogue is the German one", hourly);
    Expect(MainForm->Label1->text() == hourly, "the hourly caption", MainForm->Label1->text());
    Expect(MainForm->Hrly->accessibleName() == Translated(NamesOf(Period::hourly).fieldName),
           "the hourly field's accessible name", MainForm->Hrly->accessibleName());
    Expect(MainForm->Hrly->toolTip() == Translated(calculator_layout::periodHint),
           "the hourly field's hint", MainForm->Hrly->toolTip());
    Expect(AboutBox->windowTitle() == FromCoreText(LayoutText(about_layout::caption)) &&
               AboutBox->windowTitle() != "About Paytrove",
           "the about window's title", AboutBox->windowTitle());
    // ...and Qt's from Qt's German translation.
    const std::unique_ptr<QMenu> menu(MainForm->Hrly->createStandardContextMenu());
    const QString undo = menu->actions().value(0)->text();
    Expect(undo.startsWith(QString::fromUtf8("&R\xC3\xBC"
                                             "ckg\xC3\xA4ngig")),
           "the context menu's first entry", undo);
}

} // namespace

int main(int argc, char* argv[]) {
    const int status = RunProgram(argc, argv, [] {
        CheckGerman();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    std::cerr << (failures == 0 ? "PASS" : "FAILED") << "\n";
    return status != 0 ? status : failures == 0 ? 0 : 1;
}

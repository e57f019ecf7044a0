// The whole program as it starts under the environment of another language: the catalogue
// gettext chooses gives every caption, hint, accessible name and title of both windows, and
// Qt's own texts (the edit boxes' context menu) come in the same language from Qt's
// translation. PAYTROVE_EXPECTED_LANGUAGE names the catalogue the environment should choose
// ("de", "ja", "ar"). The expected words are read from the compiled catalogue with dgettext,
// so the check is of the choosing, the loading and the showing, not of the translators'
// wording.
#include "AboutLayout.h"
#include "AboutWindow.h"
#include "CalculatorLayout.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "LayoutText.h"
#include "PictureCaption.h"
#include "Program.h"
#include "ProgramIdentity.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <libintl.h>
#include <memory>
#include <string>

namespace {

int failures = 0;

void Expect(bool holds, const std::string& what, const QString& seen = {}) {
    if (!holds) {
        std::cerr << "FAIL: " << what << ": " << seen.toStdString() << "\n";
        ++failures;
    }
}

constexpr const char* domain = "paytrove";

// Whether the chosen compiled catalogue holds a translation of the marked text: gettext
// hands back the very key it was given where it has none.
bool CatalogueHolds(std::string_view marked) {
    const std::string key(marked);
    return dgettext(domain, key.c_str()) != key.c_str();
}

// The chosen catalogue's language, from its header.
std::string ChosenLanguage() {
    const std::string header = dgettext(domain, "");
    constexpr std::string_view field = "Language: ";
    const std::size_t at = header.find(field);
    return at == std::string::npos
               ? std::string()
               : header.substr(at + field.size(), header.find('\n', at) - at - field.size());
}

// The text as the windows show it: the catalogue's, its placeholders filled. A blank caption
// and the program's name (the calculator window's title) are no messages.
void ExpectShown(std::string_view marked, const QString& shown, const std::string& what) {
    if (marked.find_first_not_of(" ") == std::string_view::npos) {
        return;
    }
    Expect(marked == programName || CatalogueHolds(marked), what + " is in the catalogue",
           FromCoreText(marked));
    Expect(shown == FromCoreText(LayoutText(marked)), what, shown);
}

QString ShownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
        return memo->toPlainText();
    }
    return {};
}

// Every text the layout gives the window and its controls, as the window shows it.
void CheckWindow(const QWidget* window, const WindowLayout& layout) {
    const std::string windowName(layout.className);
    ExpectShown(layout.caption, window->windowTitle(), windowName + "'s title");
    for (const ControlLayout& control : layout.controls) {
        const std::string name(control.name);
        const auto* widget = window->findChild<const QWidget*>(FromCoreText(control.name));
        Expect(widget != nullptr, name + " is there");
        if (widget == nullptr) {
            continue;
        }
        // An edit box's text is its amount, a picture's its caption file's.
        if (control.kind != ControlKind::Edit && control.kind != ControlKind::Image) {
            ExpectShown(control.text, ShownText(widget), name + "'s caption");
        }
        if (!control.hint.empty()) {
            ExpectShown(control.hint, widget->toolTip(), name + "'s hint");
        }
        // The product name is read with its version spelt out.
        if (!control.accessibleName.empty() && control.name != "ProductName") {
            ExpectShown(control.accessibleName, widget->accessibleName(),
                        name + "'s accessible name");
        }
        if (!control.description.empty() && control.hint.empty()) {
            ExpectShown(control.description, widget->accessibleDescription(),
                        name + "'s accessible description");
        }
    }
}

void CheckLanguage() {
    const char* expected = std::getenv("PAYTROVE_EXPECTED_LANGUAGE");
    Expect(expected != nullptr && ChosenLanguage() == expected, "the chosen catalogue",
           QString::fromStdString(ChosenLanguage()));
    CheckWindow(MainForm, calculator_layout::window);
    // The about window has its controls from its first showing on.
    AboutBox->show();
    CheckWindow(AboutBox, about_layout::window);
    ExpectShown(aboutPictureCaption, AboutBox->AboutImg->toolTip(), "the picture's hint");
    AboutBox->hide();
    ExpectShown(about_layout::spokenProductName, AboutBox->ProductName->accessibleName(),
                "the product name's accessible name");
    // Right-to-left languages mirror both windows.
    const bool rightToLeft = ChosenLanguage() == "ar" || ChosenLanguage() == "he";
    Expect(MainForm->isRightToLeft() == rightToLeft && AboutBox->isRightToLeft() == rightToLeft,
           "the windows' direction");
    // Qt's own words come from Qt's translation for the same language.
    const std::unique_ptr<QMenu> menu(MainForm->Hrly->createStandardContextMenu());
    const QString undo = menu->actions().value(0)->text();
    Expect(!undo.isEmpty() && undo != "&Undo", "the context menu's first entry", undo);
    if (ChosenLanguage() == "de") {
        Expect(undo.startsWith(QString::fromUtf8("&R\xC3\xBC"
                                                 "ckg\xC3\xA4ngig")),
               "the German context menu's first entry", undo);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const int status = RunProgram(argc, argv, [] {
        CheckLanguage();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    std::cerr << (failures == 0 ? "PASS" : "FAILED") << "\n";
    return status != 0 ? status : failures == 0 ? 0 : 1;
}

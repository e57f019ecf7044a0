/*
 * Ties the calculator window's widgets to the calculation. A field's exit handler passes the texts
 * to calculator and the outcome to presenter, which writes back through the OutcomeView overrides
 * here. The constructor creates the controls first, then looks each one up by name, and shows the
 * starting outcome last.
 */
#include "CalculatorWindow.h"

#include "AboutWindow.h"
#include "Announcer.h"
#include "Bell.h"
#include "ButtonGlyphs.h"
#include "CalculatorLayout.h"
#include "CoreText.h"
#include "ErrorBox.h"
#include "ExitEvents.h"
#include "FormWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <string_view>

TMainForm* MainForm = nullptr;

namespace {

namespace layout = calculator_layout;

struct LabelMember {
    QLabel* TMainForm::*label;
    std::string_view name;
};

constexpr LabelMember labelMembers[] = {
    {&TMainForm::Label1, "Label1"}, {&TMainForm::Label2, "Label2"}, {&TMainForm::Label3, "Label3"},
    {&TMainForm::Label4, "Label4"}, {&TMainForm::Label5, "Label5"}, {&TMainForm::Label6, "Label6"},
    {&TMainForm::Flag, "Flag"},
};

struct FieldMember {
    QLineEdit* TMainForm::*field;
    std::string_view name;
    void (TMainForm::*exitHandler)();
};

// The five period fields in period order, then the tax bracket.
constexpr FieldMember fieldMembers[] = {
    {&TMainForm::Hrly, "Hrly", &TMainForm::HrlyExit},
    {&TMainForm::Dly, "Dly", &TMainForm::DlyExit},
    {&TMainForm::Wkly, "Wkly", &TMainForm::WklyExit},
    {&TMainForm::Mnthly, "Mnthly", &TMainForm::MnthlyExit},
    {&TMainForm::Yrly, "Yrly", &TMainForm::YrlyExit},
    {&TMainForm::Tax, "Tax", &TMainForm::TaxChange},
};

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), FormWindow(layout::window) {
    setObjectName("MainForm");
    Create(this);
    // The loop over the fields registers its handlers here, so this must exist before it.
    exitEvents = new ExitEvents(this);

    for (const LabelMember& member : labelMembers) {
        this->*member.label = ControlWindow<QLabel>(member.name);
    }
    for (const FieldMember& member : fieldMembers) {
        auto* field = ControlWindow<QLineEdit>(member.name);
        // The lambda outlives the loop variable, so it copies the handler pointer instead of
        // capturing member.
        exitEvents->OnExit(field, [this, handler = member.exitHandler] { (this->*handler)(); });
        this->*member.field = field;
    }

    BitBtn2 = ControlWindow<QPushButton>("BitBtn2");
    BitBtn2->setIcon(GlyphIcon(FromCoreText(layout::aboutGlyph)));
    BitBtn2->setIconSize({layout::glyphSide, layout::glyphSide});
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { RunHandler([this] { BitBtn2Click(); }); });

    StatusBar = ControlWindow<QStatusBar>("StatusBar");
    statusLine = StatusBar->findChild<QLabel*>("StatusLine");

    announcer = new Announcer(centralWidget());

    // Stays last: the presenter's overrides use the fields, Flag, statusLine and announcer,
    // pointers that hold no usable value until they are set above.
    FormCreate();
}

void TMainForm::FormCreate() {
    presenter.Show(calculator.Start());
}

void TMainForm::HrlyExit() {
    Recalculate(Period::hourly, Hrly);
}
void TMainForm::DlyExit() {
    Recalculate(Period::daily, Dly);
}
void TMainForm::WklyExit() {
    Recalculate(Period::weekly, Wkly);
}
void TMainForm::MnthlyExit() {
    Recalculate(Period::monthly, Mnthly);
}
void TMainForm::YrlyExit() {
    Recalculate(Period::yearly, Yrly);
}

// AboutBox is used without a check, so it must be set before the button can be clicked.
void TMainForm::BitBtn2Click() {
    AboutBox->ShowInFront();
}

void TMainForm::Recalculate(Period period, const QLineEdit* field) {
    // setText, which is how the program writes a field, clears its modified flag; the user's
    // keys and the clipboard set it.
    const FieldEdit edit = field->isModified() ? FieldEdit::edited : FieldEdit::unedited;
    presenter.Present(
        calculator.Recalculate(period, ToCoreText(field->text()), edit, ToCoreText(Tax->text())));
}

// Registered in fieldMembers as the exit handler of Tax, so despite its name it is not tied to
// each change of the text.
void TMainForm::TaxChange() {
    presenter.Present(calculator.TaxChange(ToCoreText(Tax->text())));
}

// Writing the text also clears the field's modified flag, so a figure shown here counts as
// unedited in Recalculate until the user changes it.
void TMainForm::SetPeriodText(Period period, std::string_view text) {
    QLineEdit* field = PeriodField(period);
    field->setText(FromCoreText(text));
    MakeRoomFor(field);
}

void TMainForm::SetGrossNetLabel(std::string_view caption) {
    SetCaption(Flag, FromCoreText(caption));
}

void TMainForm::SetStatusLine(std::string_view text) {
    statusLine->setText(FromCoreText(text));
}

// The leading :: picks the free function from Bell.h; a plain Beep() would find this member and
// call itself without end.
void TMainForm::Beep() {
    ::Beep();
}

void TMainForm::Announce(std::string_view message) {
    announcer->Announce(FromCoreText(message));
}

void TMainForm::ShowError(std::string_view message) {
    ShowErrorBox(FromCoreText(message));
}

// Relies on the period fields standing first in fieldMembers, in the order IndexOf numbers them;
// reordering the table would send figures to the wrong fields.
QLineEdit* TMainForm::PeriodField(Period period) const {
    return this->*fieldMembers[IndexOf(period)].field;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Closing the calculator ends the program, whatever other window is open.
    event->accept();
    QCoreApplication::quit();
}

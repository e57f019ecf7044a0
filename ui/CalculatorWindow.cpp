/*
 * Builds the calculator window from the calculator_layout table and joins its fields to the
 * calculator core. Two small tables tie the layout's names to the window's members, so one loop
 * creates the labels and another the fields. When a field is left, its handler passes the texts to
 * calculator, and the result goes on to presenter. The text-taking methods near the end convert
 * core text for the widgets, status line, announcer and error box. Labels must exist before
 * fields, and all of them before FormCreate shows the start state.
 */
#include "CalculatorWindow.h"

#include "AboutWindow.h"
#include "Accessibility.h"
#include "Announcer.h"
#include "Bell.h"
#include "ButtonGlyphs.h"
#include "CalculatorLayout.h"
#include "CoreText.h"
#include "ErrorBox.h"
#include "ExitEvents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <string_view>

// Null until CreateForms builds the window; RunEventLoop deletes it after the event loop has
// ended.
TMainForm* MainForm = nullptr;

namespace {

namespace layout = calculator_layout;

QString Text(std::string_view text) {
    return FromCoreText(text);
}

QRect Place(const ControlLayout& control) {
    return {control.left, control.top, control.width, control.height};
}

// Pairs a layout name with the member that receives the finished label, so the constructor's loop
// can fill TMainForm's pointers without a branch for each.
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
    // The caption in front of the field, which names it to assistive technology.
    QLabel* TMainForm::*caption;
    // Run when the field is left, not on each keystroke.
    void (TMainForm::*exitHandler)();
};

// The five period fields in period order, then the tax bracket.
constexpr FieldMember fieldMembers[] = {
    {&TMainForm::Hrly, "Hrly", &TMainForm::Label1, &TMainForm::HrlyExit},
    {&TMainForm::Dly, "Dly", &TMainForm::Label2, &TMainForm::DlyExit},
    {&TMainForm::Wkly, "Wkly", &TMainForm::Label3, &TMainForm::WklyExit},
    {&TMainForm::Mnthly, "Mnthly", &TMainForm::Label4, &TMainForm::MnthlyExit},
    {&TMainForm::Yrly, "Yrly", &TMainForm::Label5, &TMainForm::YrlyExit},
    {&TMainForm::Tax, "Tax", &TMainForm::Label6, &TMainForm::TaxChange},
};

// Starts from the application font, so the family and the stretch set at start-up carry over and
// just size and weight change.
QFont PixelFont(int pixelSize, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainForm");
    setWindowTitle(Text(layout::window.caption));
    setToolTip(Text(layout::window.hint));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    // Needed before the field loop, which registers a handler with it for each field.
    exitEvents = new ExitEvents(this);

    for (const LabelMember& member : labelMembers) {
        const ControlLayout& laidOut = Control(layout::window, member.name);
        auto* label = new QLabel(client);
        label->setObjectName(Text(member.name));
        if (member.label == &TMainForm::Flag) {
            MarkCaptionMayBeBlank(label);
        }
        // QLabel otherwise guesses the format, and a text that looks like markup would be rendered
        // instead of shown as written.
        label->setTextFormat(Qt::PlainText);
        label->setText(Text(laidOut.text));
        label->move(laidOut.left, laidOut.top);
        if (laidOut.font != nullptr) {
            label->setFont(PixelFont(laidOut.font->pixelHeight, laidOut.font->bold));
        }
        label->setAccessibleDescription(Text(laidOut.description));
        // The size comes from text and font together, so this has to follow both.
        label->adjustSize();
        this->*member.label = label;
    }

    for (const FieldMember& member : fieldMembers) {
        const ControlLayout& laidOut = Control(layout::window, member.name);
        auto* field = new QLineEdit(client);
        field->setObjectName(Text(member.name));
        field->setAccessibleName(Text(laidOut.accessibleName));
        field->setToolTip(Text(laidOut.hint));
        field->setAccessibleDescription(Text(laidOut.hint));
        field->setGeometry(Place(laidOut));
        // Assistive technology then reads each field as labelled by its caption.
        (this->*member.caption)->setBuddy(field);
        // The handler pointer is copied into the lambda, which outlives this loop. Leaving Wkly,
        // for example, calls WklyExit on this window.
        exitEvents->OnExit(field, [this, handler = member.exitHandler] { (this->*handler)(); });
        this->*member.field = field;
    }

    const ControlLayout& button = Control(layout::window, "BitBtn2");
    BitBtn2 = new QPushButton(Text(button.text), client);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAccessibleName(Text(button.accessibleName));
    BitBtn2->setToolTip(Text(button.hint));
    BitBtn2->setAccessibleDescription(Text(button.hint));
    BitBtn2->setIcon(GlyphIcon(Text(layout::aboutGlyph)));
    BitBtn2->setIconSize({16, 16});
    BitBtn2->setAutoDefault(false);
    BitBtn2->setGeometry(Place(button));
    // RunHandler catches a standard exception from the click and shows it in the error box, so it
    // does not unwind through Qt's event loop.
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { RunHandler([this] { BitBtn2Click(); }); });

    // The layout lists the controls that take the focus in their tab order.
    QWidget* previous = nullptr;
    // Chains neighbours pairwise: stops A, B, C give the calls (A, B) and (B, C). The lookup goes
    // by object name among client's children, so each control with a tab stop must already have
    // been created there under its layout name.
    for (const ControlLayout& control : layout::window.controls) {
        if (control.tabOrder == noTabStop) {
            continue;
        }
        auto* next = client->findChild<QWidget*>(Text(control.name));
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }

    StatusBar = statusBar();
    StatusBar->setObjectName("StatusBar");
    const ControlLayout& bar = Control(layout::window, "StatusBar");
    StatusBar->setAccessibleName(Text(bar.accessibleName));
    // The layout entry for the status bar must name a font, since it is dereferenced here
    // directly.
    StatusBar->setFont(PixelFont(bar.font->pixelHeight, bar.font->bold));
    StatusBar->setFixedHeight(bar.height);
    StatusBar->setSizeGripEnabled(true);
    statusLine = new QLabel(StatusBar);
    statusLine->setObjectName("StatusLine");
    MarkCaptionMayBeBlank(statusLine);
    statusLine->setTextFormat(Qt::PlainText);
    statusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The only panel stretches over the whole bar, and long texts must not widen the window.
    statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusBar->addWidget(statusLine, 1);

    announcer = new Announcer(client);

    resize(layout::window.clientWidth, layout::window.clientHeight);
    move(layout::window.left, layout::window.top);
    // The window is not visible yet; Qt remembers the choice and gives this field the focus once
    // the window becomes active.
    Hrly->setFocus();

    // Stays last, so that the widgets, the status line and the announcer exist when the start
    // state is shown.
    FormCreate();
}

void TMainForm::FormCreate() {
    presenter.Show(calculator.Start());
}

void TMainForm::HrlyExit() {
    Recalculate(Period::hourly, Hrly->text());
}
void TMainForm::DlyExit() {
    Recalculate(Period::daily, Dly->text());
}
void TMainForm::WklyExit() {
    Recalculate(Period::weekly, Wkly->text());
}
void TMainForm::MnthlyExit() {
    Recalculate(Period::monthly, Mnthly->text());
}
void TMainForm::YrlyExit() {
    Recalculate(Period::yearly, Yrly->text());
}

// AboutBox is read at the click, so it does not matter that CreateForms creates that window after
// this one.
void TMainForm::BitBtn2Click() {
    AboutBox->ShowInFront();
}

// The period handlers meet here. The tax text is read afresh each time: leaving Wkly sends
// Period::weekly, the text of Wkly and whatever Tax holds at that moment.
void TMainForm::Recalculate(Period period, const QString& text) {
    presenter.Present(calculator.Recalculate(period, ToCoreText(text), ToCoreText(Tax->text())));
}

// Reads no period field; the calculator receives the tax text alone.
void TMainForm::TaxChange() {
    presenter.Present(calculator.TaxChange(ToCoreText(Tax->text())));
}

// Writing here starts no new calculation, because the handlers hang on leaving a field and not on
// its text changing.
void TMainForm::SetPeriodText(Period period, std::string_view text) {
    PeriodField(period)->setText(FromCoreText(text));
}

// Captions differ in length, so the label is resized after each change; with its old size a longer
// one would be cut off.
void TMainForm::SetGrossNetLabel(std::string_view caption) {
    Flag->setText(FromCoreText(caption));
    Flag->adjustSize();
}

void TMainForm::SetStatusLine(std::string_view text) {
    statusLine->setText(FromCoreText(text));
}

// The leading :: selects the free function. Without it the method would call itself without end.
void TMainForm::Beep() {
    ::Beep();
}

void TMainForm::Announce(std::string_view message) {
    announcer->Announce(FromCoreText(message));
}

// Returns once the user has dismissed the box, so the caller waits until then.
void TMainForm::ShowError(std::string_view message) {
    ShowErrorBox(FromCoreText(message));
}

// Uses the period's index as the row in fieldMembers. The first five rows must therefore keep the
// order of IndexOf, or amounts would land in the wrong fields.
QLineEdit* TMainForm::PeriodField(Period period) const {
    return this->*fieldMembers[IndexOf(period)].field;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Closing the calculator ends the program, whatever other window is open.
    event->accept();
    // Asks the event loop to end; RunEventLoop then deletes the about window and after it this
    // one.
    QCoreApplication::quit();
}

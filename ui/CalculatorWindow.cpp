#include "CalculatorWindow.h"

#include "AboutWindow.h"
#include "Accessibility.h"
#include "Announcement.h"
#include "Announcer.h"
#include "Bell.h"
#include "ButtonGlyphs.h"
#include "CoreText.h"
#include "ErrorBox.h"
#include "ExitEvents.h"
#include "RightsNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include <string_view>

TMainForm* MainForm = nullptr;

namespace {

const QString periodHint = "Enter a value then hit <tab> to recalculate";
const QString taxHint = "Press <tab> to calculate net income, clear to reinstate gross income";
const QString aboutHint = "Who did this, and how you can use this";

struct LabelLayout {
    QLabel* TMainForm::*label;
    const char* name;
    std::string_view caption;
    int left;
    int top;
};

constexpr LabelLayout labelLayouts[] = {
    {&TMainForm::Label1, "Label1", NamesOf(Period::hourly).caption, 2, 13},
    {&TMainForm::Label2, "Label2", NamesOf(Period::daily).caption, 117, 13},
    {&TMainForm::Label3, "Label3", NamesOf(Period::weekly).caption, 2, 42},
    {&TMainForm::Label4, "Label4", NamesOf(Period::monthly).caption, 117, 42},
    {&TMainForm::Label5, "Label5", NamesOf(Period::yearly).caption, 2, 71},
    {&TMainForm::Label6, "Label6", "Tax bracket (15%=15):", 2, 105},
    {&TMainForm::Flag, "Flag", " ", 135, 72},
};

struct FieldLayout {
    QLineEdit* TMainForm::*field;
    const char* name;
    std::string_view accessibleName;
    QLabel* TMainForm::*caption;
    const QString* hint;
    QRect geometry;
    void (TMainForm::*exitHandler)();
};

// In tab order; the five period fields come first, in period order.
const FieldLayout fieldLayouts[] = {
    {&TMainForm::Hrly,
     "Hrly",
     NamesOf(Period::hourly).fieldName,
     &TMainForm::Label1,
     &periodHint,
     {42, 10, 55, 21},
     &TMainForm::HrlyExit},
    {&TMainForm::Dly,
     "Dly",
     NamesOf(Period::daily).fieldName,
     &TMainForm::Label2,
     &periodHint,
     {156, 10, 64, 21},
     &TMainForm::DlyExit},
    {&TMainForm::Wkly,
     "Wkly",
     NamesOf(Period::weekly).fieldName,
     &TMainForm::Label3,
     &periodHint,
     {42, 40, 71, 21},
     &TMainForm::WklyExit},
    {&TMainForm::Mnthly,
     "Mnthly",
     NamesOf(Period::monthly).fieldName,
     &TMainForm::Label4,
     &periodHint,
     {156, 40, 83, 21},
     &TMainForm::MnthlyExit},
    {&TMainForm::Yrly,
     "Yrly",
     NamesOf(Period::yearly).fieldName,
     &TMainForm::Label5,
     &periodHint,
     {42, 69, 87, 21},
     &TMainForm::YrlyExit},
    {&TMainForm::Tax,
     "Tax",
     "Tax bracket",
     &TMainForm::Label6,
     &taxHint,
     {110, 101, 43, 21},
     &TMainForm::TaxChange},
};

QFont PixelFont(int pixelSize, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainForm");
    setWindowTitle("Paytrove");
    setToolTip(rightsNotice);

    auto* client = new QWidget(this);
    setCentralWidget(client);
    exitEvents = new ExitEvents(this);

    for (const LabelLayout& layout : labelLayouts) {
        auto* label = new QLabel(client);
        label->setObjectName(layout.name);
        if (layout.label == &TMainForm::Flag) {
            MarkCaptionMayBeBlank(label);
        }
        label->setTextFormat(Qt::PlainText);
        label->setText(FromCoreText(layout.caption));
        label->move(layout.left, layout.top);
        label->adjustSize();
        this->*layout.label = label;
    }
    Flag->setFont(PixelFont(8, true));
    Flag->setAccessibleDescription("Gross or net");

    for (const FieldLayout& layout : fieldLayouts) {
        auto* field = new QLineEdit(client);
        field->setObjectName(layout.name);
        field->setAccessibleName(FromCoreText(layout.accessibleName));
        field->setToolTip(*layout.hint);
        field->setAccessibleDescription(*layout.hint);
        field->setGeometry(layout.geometry);
        // Assistive technology then reads each field as labelled by its caption.
        (this->*layout.caption)->setBuddy(field);
        exitEvents->OnExit(field, [this, handler = layout.exitHandler] { (this->*handler)(); });
        this->*layout.field = field;
    }

    BitBtn2 = new QPushButton("About", client);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAccessibleName("About");
    BitBtn2->setToolTip(aboutHint);
    BitBtn2->setAccessibleDescription(aboutHint);
    BitBtn2->setIcon(GlyphIcon("AboutGlyph"));
    BitBtn2->setIconSize({16, 16});
    BitBtn2->setAutoDefault(false);
    BitBtn2->setGeometry(168, 99, 65, 25);
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { RunHandler([this] { BitBtn2Click(); }); });

    setTabOrder(Hrly, Dly);
    setTabOrder(Dly, Wkly);
    setTabOrder(Wkly, Mnthly);
    setTabOrder(Mnthly, Yrly);
    setTabOrder(Yrly, BitBtn2);
    setTabOrder(BitBtn2, Tax);

    StatusBar = statusBar();
    StatusBar->setObjectName("StatusBar");
    StatusBar->setAccessibleName("Status");
    StatusBar->setFont(PixelFont(8, false));
    StatusBar->setFixedHeight(19);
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

    resize(242, 145);
    move(200, 111);
    Hrly->setFocus();

    FormCreate();
}

void TMainForm::FormCreate() {
    ShowOutcome(calculator.Start());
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

void TMainForm::BitBtn2Click() {
    AboutBox->ShowInFront();
}

void TMainForm::Recalculate(Period period, const QString& text) {
    const Outcome outcome =
        calculator.Recalculate(period, ToCoreText(text), ToCoreText(Tax->text()));
    ShowOutcome(outcome);
    AnnounceOutcome(outcome);
}

void TMainForm::TaxChange() {
    const Outcome outcome = calculator.TaxChange(ToCoreText(Tax->text()));
    ShowOutcome(outcome);
    AnnounceOutcome(outcome);
}

void TMainForm::ShowOutcome(const Outcome& outcome) {
    statusLine->setText(FromCoreText(outcome.statusLine));
    if (outcome.amounts) {
        for (Period period : allPeriods) {
            PeriodField(period)->setText(FromCoreText((*outcome.amounts)[IndexOf(period)]));
        }
    }
    if (outcome.grossNetLabel) {
        SetFlag(FromCoreText(*outcome.grossNetLabel));
    }
    if (outcome.beep) {
        Beep();
    }
    if (outcome.error) {
        ShowErrorBox(FromCoreText(*outcome.error));
    }
}

void TMainForm::AnnounceOutcome(const Outcome& outcome) {
    const QString message = FromCoreText(Announcement(outcome));
    // Leaving a field whose amount did not change shows the same amounts again, which is no
    // news; a rejection beeps, and is spoken every time.
    if (message != lastAnnouncement || outcome.beep) {
        announcer->Announce(message);
    }
    lastAnnouncement = message;
}

QLineEdit* TMainForm::PeriodField(Period period) const {
    return this->*fieldLayouts[IndexOf(period)].field;
}

void TMainForm::SetFlag(const QString& caption) {
    Flag->setText(caption);
    Flag->adjustSize();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Closing the calculator ends the program, whatever other window is open.
    event->accept();
    QCoreApplication::quit();
}

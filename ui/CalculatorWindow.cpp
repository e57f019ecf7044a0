#include "CalculatorWindow.h"

#include "AboutWindow.h"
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
    {&TMainForm::Label1, "Label1", periodCaptions[0], 2, 13},
    {&TMainForm::Label2, "Label2", periodCaptions[1], 117, 13},
    {&TMainForm::Label3, "Label3", periodCaptions[2], 2, 42},
    {&TMainForm::Label4, "Label4", periodCaptions[3], 117, 42},
    {&TMainForm::Label5, "Label5", periodCaptions[4], 2, 71},
    {&TMainForm::Label6, "Label6", "Tax bracket (15%=15):", 2, 105},
    {&TMainForm::Flag, "Flag", " ", 135, 72},
};

struct FieldLayout {
    QLineEdit* TMainForm::*field;
    const char* name;
    const char* accessibleName;
    const QString* hint;
    QRect geometry;
    void (TMainForm::*exitHandler)();
};

// In tab order; the five period fields come first, in period order.
const FieldLayout fieldLayouts[] = {
    {&TMainForm::Hrly, "Hrly", "Hourly", &periodHint, {42, 10, 55, 21}, &TMainForm::HrlyExit},
    {&TMainForm::Dly, "Dly", "Daily", &periodHint, {156, 10, 64, 21}, &TMainForm::DlyExit},
    {&TMainForm::Wkly, "Wkly", "Weekly", &periodHint, {42, 40, 71, 21}, &TMainForm::WklyExit},
    {&TMainForm::Mnthly,
     "Mnthly",
     "Monthly",
     &periodHint,
     {156, 40, 83, 21},
     &TMainForm::MnthlyExit},
    {&TMainForm::Yrly, "Yrly", "Yearly", &periodHint, {42, 69, 87, 21}, &TMainForm::YrlyExit},
    {&TMainForm::Tax, "Tax", "Tax bracket", &taxHint, {110, 101, 43, 21}, &TMainForm::TaxChange},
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
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf8(layout.caption.data(), qsizetype(layout.caption.size())));
        label->move(layout.left, layout.top);
        label->adjustSize();
        this->*layout.label = label;
    }
    Flag->setFont(PixelFont(8, true));
    Flag->setAccessibleDescription("Gross or net");

    for (const FieldLayout& layout : fieldLayouts) {
        auto* field = new QLineEdit(client);
        field->setObjectName(layout.name);
        field->setAccessibleName(layout.accessibleName);
        field->setToolTip(*layout.hint);
        field->setAccessibleDescription(*layout.hint);
        field->setGeometry(layout.geometry);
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
    StatusBar->setFont(PixelFont(8, false));
    StatusBar->setFixedHeight(19);
    StatusBar->setSizeGripEnabled(true);
    statusLine = new QLabel(StatusBar);
    statusLine->setObjectName("StatusLine");
    statusLine->setTextFormat(Qt::PlainText);
    statusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The only panel stretches over the whole bar, and long texts must not widen the window.
    statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusBar->addWidget(statusLine, 1);

    resize(242, 145);
    move(200, 111);
    Hrly->setFocus();

    FormCreate();
}

void TMainForm::FormCreate() {
    ShowOutcome(calculator.Start());
}

void TMainForm::HrlyExit() {
    Recalculate('H', Hrly->text());
}
void TMainForm::DlyExit() {
    Recalculate('D', Dly->text());
}
void TMainForm::WklyExit() {
    Recalculate('W', Wkly->text());
}
void TMainForm::MnthlyExit() {
    Recalculate('M', Mnthly->text());
}
void TMainForm::YrlyExit() {
    Recalculate('Y', Yrly->text());
}

void TMainForm::BitBtn2Click() {
    AboutBox->ShowInFront();
}

void TMainForm::Recalculate(char periodLetter, const QString& text) {
    ShowOutcome(calculator.Recalculate(periodLetter, ToCoreText(text), ToCoreText(Tax->text())));
}

void TMainForm::TaxChange() {
    ShowOutcome(calculator.TaxChange(ToCoreText(Tax->text())));
}

void TMainForm::ShowOutcome(const Outcome& outcome) {
    statusLine->setText(FromCoreText(outcome.statusLine));
    if (outcome.amounts) {
        for (std::size_t period = 0; period < periodCount; ++period) {
            PeriodField(period)->setText(FromCoreText((*outcome.amounts)[period]));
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

QLineEdit* TMainForm::PeriodField(std::size_t period) const {
    return this->*fieldLayouts[period].field;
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

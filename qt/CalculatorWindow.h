#pragma once

#include "Calculator.h"
#include "FormWindow.h"
#include "OutcomePresenter.h"
#include "ProgramCatalogue.h"

#include <QMainWindow>

class Announcer;
class ExitEvents;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

// The calculator window: five period fields, the tax bracket, the gross/net label, the
// About button and the status line.
class TMainForm : public QMainWindow, public FormWindow, private OutcomeView {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLineEdit* Hrly;
    QLineEdit* Dly;
    QLineEdit* Wkly;
    QLineEdit* Mnthly;
    QLineEdit* Yrly;
    QPushButton* BitBtn2;
    QLabel* Label6;
    QLineEdit* Tax;
    QStatusBar* StatusBar;
    QLabel* Flag;
    QLabel* Label4;

    void YrlyExit();
    void MnthlyExit();
    void WklyExit();
    void DlyExit();
    void HrlyExit();
    void BitBtn2Click();
    void FormCreate();
    void TaxChange();

    // The calculator behind the window: the gross figures and whether a salary was entered.
    const Calculator& Model() const { return calculator; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Recalculate(Period period, const QLineEdit* field);

    // What the presenter shows an outcome with.
    void SetPeriodText(Period period, std::string_view text) override;
    void SetGrossNetLabel(std::string_view caption) override;
    void SetStatusLine(std::string_view text) override;
    void Beep() override;
    void Announce(std::string_view message) override;
    void ShowError(std::string_view message) override;

    QLineEdit* PeriodField(Period period) const;

    Calculator calculator{ProgramCatalogue()};
    QLabel* statusLine;
    ExitEvents* exitEvents;
    Announcer* announcer;
    OutcomePresenter presenter{*this, ProgramCatalogue()};
};

// The one calculator window, valid from start-up until the program ends.
extern TMainForm* MainForm;

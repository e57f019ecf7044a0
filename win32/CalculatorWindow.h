#pragma once

#include "Announcer.h"
#include "Calculator.h"
#include "ExitEvents.h"
#include "FormWindow.h"
#include "OutcomePresenter.h"
#include "ProgramCatalogue.h"

#include <memory>
#include <string>

// The calculator window: five period fields, the tax bracket, the gross/net label, the
// About button and the status line, in Windows' own controls.
class TMainForm : public FormWindow, private OutcomeView {
public:
    TMainForm();

    HWND Label1;
    HWND Label2;
    HWND Label3;
    HWND Label5;
    HWND Hrly;
    HWND Dly;
    HWND Wkly;
    HWND Mnthly;
    HWND Yrly;
    HWND BitBtn2;
    HWND Label6;
    HWND Tax;
    HWND StatusBar;
    HWND Flag;
    HWND Label4;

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
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void LaidOut() override;

private:
    void Recalculate(Period period, HWND field);

    // What the presenter shows an outcome with.
    void SetPeriodText(Period period, std::string_view text) override;
    void SetGrossNetLabel(std::string_view caption) override;
    void SetStatusLine(std::string_view text) override;
    void Beep() override;
    void Announce(std::string_view message) override;
    void ShowError(std::string_view message) override;

    Calculator calculator{ProgramCatalogue()};
    ExitEvents exitEvents;
    std::unique_ptr<Announcer> announcer;
    OutcomePresenter presenter{*this, ProgramCatalogue()};
    // Errors to show once the handler that met them has ended.
};

// The one calculator window, valid from start-up until the program ends.
extern TMainForm* MainForm;

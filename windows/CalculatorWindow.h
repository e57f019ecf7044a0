#pragma once

#include "Announcer.h"
#include "Calculator.h"
#include "ExitEvents.h"
#include "FormWindow.h"

#include <deque>
#include <memory>
#include <string>

// The calculator window: five period fields, the tax bracket, the gross/net label, the
// About button and the status line, in Windows' own controls.
class TMainForm : public FormWindow {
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
    void Recalculate(char periodLetter, HWND field);
    void ShowOutcome(const Outcome& outcome);
    // Tells screen readers what the outcome shows, in one message.
    void AnnounceOutcome(const Outcome& outcome);
    void SetFlag(const std::wstring& caption);

    Calculator calculator;
    ExitEvents exitEvents;
    std::unique_ptr<Announcer> announcer;
    std::wstring lastAnnouncement;
    // Errors to show once the handler that met them has ended.
    std::deque<std::wstring> errors;
};

// The one calculator window, valid from start-up until the program ends.
extern TMainForm* MainForm;

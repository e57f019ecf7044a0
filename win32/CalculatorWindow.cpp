/*
 * Connects the calculator's controls to the calculation and shows what comes of it. Leaving a
 * field runs its exit handler, which passes the field's text and the tax text to the calculator;
 * the presenter takes the outcome and writes it back through the view overrides here. Text is
 * converted to the core's encoding on the way in and back on the way out. The edit control's
 * modify flag carries state between rounds: it tells typed text from text the program wrote.
 */
#include "CalculatorWindow.h"

#include "AboutWindow.h"
#include "Bell.h"
#include "ButtonGlyphs.h"
#include "CalculatorLayout.h"
#include "CoreText.h"
#include "ErrorBox.h"
#include "WindowText.h"
#include "WindowsCurrencySettings.h"

#include <commctrl.h>

TMainForm* MainForm = nullptr;

namespace {

// Pairs a control's name in the layout with the member that holds its handle. A control missing
// from the table below gets no handle assigned by the constructor.
struct ControlMember {
    std::string_view name;
    HWND TMainForm::*member;
};

constexpr ControlMember controlMembers[] = {
    {"Label1", &TMainForm::Label1},   {"Label2", &TMainForm::Label2},
    {"Label3", &TMainForm::Label3},   {"Label4", &TMainForm::Label4},
    {"Label5", &TMainForm::Label5},   {"Label6", &TMainForm::Label6},
    {"Hrly", &TMainForm::Hrly},       {"Dly", &TMainForm::Dly},
    {"Wkly", &TMainForm::Wkly},       {"Mnthly", &TMainForm::Mnthly},
    {"Yrly", &TMainForm::Yrly},       {"Tax", &TMainForm::Tax},
    {"BitBtn2", &TMainForm::BitBtn2}, {"StatusBar", &TMainForm::StatusBar},
    {"Flag", &TMainForm::Flag},
};

struct ExitHandler {
    HWND TMainForm::*field;
    void (TMainForm::*handler)();
};

// The tax field has the same kind of entry as the period fields, so TaxChange runs when the field
// is left, not at each keystroke.
constexpr ExitHandler exitHandlers[] = {
    {&TMainForm::Hrly, &TMainForm::HrlyExit}, {&TMainForm::Dly, &TMainForm::DlyExit},
    {&TMainForm::Wkly, &TMainForm::WklyExit}, {&TMainForm::Mnthly, &TMainForm::MnthlyExit},
    {&TMainForm::Yrly, &TMainForm::YrlyExit}, {&TMainForm::Tax, &TMainForm::TaxChange},
};

// The period fields in period order, hourly first.
constexpr HWND TMainForm::*periodFields[periodCount] = {
    &TMainForm::Hrly, &TMainForm::Dly, &TMainForm::Wkly, &TMainForm::Mnthly, &TMainForm::Yrly};

} // namespace

// The order matters: Create comes before the handles are looked up, the exit handlers are
// registered with handles already stored, and FormCreate comes last because showing the starting
// outcome can write to the controls and use the announcer.
TMainForm::TMainForm() : FormWindow(calculator_layout::window) {
    Create(nullptr);
    for (const ControlMember& control : controlMembers) {
        this->*control.member = ControlWindow(control.name);
    }
    for (const ExitHandler& exit : exitHandlers) {
        exitEvents.OnExit(this->*exit.field,
                          [this, handler = exit.handler] { (this->*handler)(); });
    }
    announcer = std::make_unique<Announcer>(Handle());
    FormCreate();
}

void TMainForm::LaidOut() {
    // Also while the window is made, before the members name their controls.
    SetButtonGlyph(ControlWindow("BitBtn2"), FromCoreText(calculator_layout::aboutGlyph),
                   Scale(calculator_layout::glyphSide), Scale(calculator_layout::glyphSpacing));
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

void TMainForm::BitBtn2Click() {
    AboutBox->ShowInFront();
}

// The modify flag is read before anything is presented, since SetPeriodText clears it. A field the
// program filled and the user only tabbed through is therefore passed on as unedited.
void TMainForm::Recalculate(Period period, HWND field) {
    const FieldEdit edit =
        SendMessageW(field, EM_GETMODIFY, 0, 0) != 0 ? FieldEdit::edited : FieldEdit::unedited;
    presenter.Present(calculator.Recalculate(period, ToCoreText(WindowText(field)), edit,
                                             ToCoreText(WindowText(Tax))));
}

void TMainForm::TaxChange() {
    presenter.Present(calculator.TaxChange(ToCoreText(WindowText(Tax))));
}

void TMainForm::SetPeriodText(Period period, std::string_view text) {
    // The period's index picks the field, so periodFields must keep the order of the periods.
    const HWND field = this->*periodFields[IndexOf(period)];
    SetWindowTextW(field, FromCoreText(text).c_str());
    // What the program wrote is not the user's edit, whether or not the edit control's own
    // WM_SETTEXT says so.
    SendMessageW(field, EM_SETMODIFY, FALSE, 0);
    MakeRoomFor(field);
}

void TMainForm::SetGrossNetLabel(std::string_view caption) {
    SetCaption(Flag, FromCoreText(caption));
}

void TMainForm::SetStatusLine(std::string_view text) {
    // The converted string is a temporary that lives until the end of this statement, which is
    // long enough because SendMessageW returns only after the bar has handled the text.
    SendMessageW(StatusBar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(FromCoreText(text).c_str()));
}

void TMainForm::Beep() {
    ::Beep();
}

void TMainForm::Announce(std::string_view message) {
    // A client that would hear it has asked the window before: until then UI Automation is
    // not even loaded to be asked.
    if (AssistiveToolAsked()) {
        announcer->Announce(FromCoreText(message));
    }
}

void TMainForm::ShowError(std::string_view message) {
    ShowErrorBox(FromCoreText(message));
}

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // BN_CLICKED is zero, so the notification code alone does not identify a click; the
        // sender's handle must match too. Other commands end here without reaching the base class.
        if (HIWORD(wParam) == BN_CLICKED && reinterpret_cast<HWND>(lParam) == BitBtn2) {
            BitBtn2Click();
        }
        return 0;
    case WM_SETTINGCHANGE:
        // The currency settings are read first, then the base class still gets the message.
        ReadCurrencySettingsOnSettingChange(reinterpret_cast<const wchar_t*>(lParam));
        return FormWindow::HandleMessage(message, wParam, lParam);
    case WM_CLOSE:
        // Closing the calculator ends the program, whatever other window is open.
        DestroyWindow(Handle());
        return 0;
    case WM_DESTROY:
        // Ends the thread's message loop; DestroyWindow in the WM_CLOSE case leads here.
        PostQuitMessage(0);
        return 0;
    default:
        return FormWindow::HandleMessage(message, wParam, lParam);
    }
}

#pragma once

#include "FormWindow.h"

// The about window: name, version, rights notice, a picture and a distribution notice.
// Made hidden at start-up, its controls when it is first shown, and only ever shown and hidden
// afterwards, so it keeps its place on the screen, its focus and the memo's scroll position
// between showings.
class TAboutBox : public FormWindow {
public:
    // The owner keeps the about window in front of it and takes it along when it closes.
    explicit TAboutBox(HWND owner);
    ~TAboutBox() override;

    HWND Panel1 = nullptr;
    HWND ProductName = nullptr;
    HWND n1 = nullptr;
    HWND OKButton = nullptr;
    HWND AboutImg = nullptr;
    HWND Memo1 = nullptr;

    // Shows the window (centred on the screen the first time), brings it to the front and
    // activates it. Never runs a modal loop.
    void ShowInFront();

    void OKButtonClick();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ControlsMadeNow() override;
    void LaidOut() override;

private:
    bool placedOnScreen = false;
    HBITMAP picture = nullptr;
};

// The one about window, valid from start-up until the program ends.
extern TAboutBox* AboutBox;

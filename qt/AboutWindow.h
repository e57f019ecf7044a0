#pragma once

#include "FormWindow.h"

#include <QSize>
#include <QWidget>

class QCloseEvent;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about window: name, version, rights notice, a picture and a distribution notice.
// Created hidden at start-up and only ever shown and hidden afterwards, so it keeps its
// place on the screen, its focus and the memo's scroll position between showings. Its
// controls are made when it is first shown: a window that most runs never open costs the
// start-up nothing but itself.
class TAboutBox : public QWidget, public FormWindow {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Null until the window is first shown.
    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* n1 = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* AboutImg = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Shows the window (centred on the screen the first time), brings it to the front
    // and activates it. Never runs a modal loop.
    void ShowInFront();

    void OKButtonClick();

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ControlsMadeNow() override;
    QSize OuterSize() const;

    bool placedOnScreen = false;
};

// The one about window, valid from start-up until the program ends.
extern TAboutBox* AboutBox;

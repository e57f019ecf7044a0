#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

// The about window: name, version, rights notice, a picture and a distribution notice.
// Created hidden at start-up and only ever shown and hidden afterwards.
class TAboutBox : public QWidget {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the window (centred on the screen the first time), brings it to the front
    // and activates it. Never runs a modal loop.
    void ShowInFront();

    void OKButtonClick();
};

// The one about window, valid from start-up until the program ends.
extern TAboutBox* AboutBox;

#pragma once

#include <QSize>
#include <QWidget>

class QCloseEvent;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

// The about window: name, version, rights notice, a picture and a distribution notice.
// Created hidden at start-up and only ever shown and hidden afterwards, so it keeps its
// place on the screen, its focus and the memo's scroll position between showings.
class TAboutBox : public QWidget {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProductName;
    QLabel* n1;
    QPushButton* OKButton;
    QLabel* AboutImg;
    QPlainTextEdit* Memo1;

    // Shows the window (centred on the screen the first time), brings it to the front
    // and activates it. Never runs a modal loop.
    void ShowInFront();

    void OKButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize OuterSize() const;

    bool placedOnScreen = false;
};

// The one about window, valid from start-up until the program ends.
extern TAboutBox* AboutBox;

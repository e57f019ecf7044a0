#pragma once

#include <QString>

#include <optional>

class MonkeyRandom;
class QWidget;

// One thing the simulated user did, and what it promises about the windows afterwards.
struct MonkeyAction {
    QString description;
    // The control that must hold the calculator window's focus afterwards.
    QWidget* calculatorFocus = nullptr;
    // The control that must hold the about window's focus afterwards, where the action
    // decides it.
    QWidget* aboutFocus = nullptr;
    // Whether the about window must be shown afterwards, where the action decides it.
    std::optional<bool> aboutShown;
    // The window that must be active once the action has settled; either of the two when
    // none is named.
    QWidget* activeWindow = nullptr;
    // Whether the user resized the calculator window: its new size is the one to keep.
    bool resized = false;
    // Whether the user moved the about window: its new place is the one to keep.
    bool aboutMoved = false;
};

// A simulated user at the keyboard and mouse. Each Act picks one thing a person does with
// the two windows and does it the way the window system would deliver it: keys go to the
// active window, clicks land at a point of a window (made active first, as a window
// manager does), pastes come from the clipboard with Ctrl+V.
class MonkeyUser {
public:
    explicit MonkeyUser(MonkeyRandom& source) : random(source) {}

    MonkeyAction Act();

private:
    // Mostly what the control is for, amounts or brackets, and now and then anything.
    QString TextFor(const QWidget* control);

    MonkeyAction ActInCalculator();
    MonkeyAction ActInAboutBox();

    MonkeyAction Type();
    MonkeyAction Paste();
    MonkeyAction Clear();
    MonkeyAction Tab(bool forward);
    MonkeyAction ClickInCalculator();
    MonkeyAction PressCalculatorKey();
    MonkeyAction UseContextMenu();
    MonkeyAction Resize();

    MonkeyAction ClickInAboutBox();
    MonkeyAction PressAboutBoxKey();
    MonkeyAction CloseAboutBox();
    MonkeyAction MoveAboutBox();

    MonkeyRandom& random;
};

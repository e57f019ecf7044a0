#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QWidget;
struct MonkeyAction;

// What no user action changes in the two windows: the places and sizes of the controls (as
// long as every field's text fits the field as laid out), the captions of the labels, the
// about window's texts, and the calculator's size until the user resizes it or a field needs
// more room; and what the about window keeps from one showing to the next: its
// place on the screen and how far its memo is scrolled.
struct WindowsBaseline {
    std::vector<std::pair<const QWidget*, QRect>> places;
    std::vector<std::pair<const QWidget*, QString>> captions;
    bool aboutCaptionsTaken = false; // the about window's, once it has its controls
    QSize calculatorSize;
    std::optional<QPoint> aboutPlace; // from its first showing on
    bool aboutShown = false;
    int memoScroll = 0;
};

WindowsBaseline TakeBaseline();

// Checks the windows after one action against the baseline and against what the action
// promised: where the focus is in each window, whether the about window is shown and
// which window is active; and that no window is open besides the two. Notes what the
// about window must keep for the next showing.
QStringList CheckWindows(WindowsBaseline& baseline, const MonkeyAction& action);

/*
 * Takes a snapshot of the calculator and about windows, then compares them with it after each
 * simulated action, returning one line of text per difference; an empty list means all held.
 * TakeBaseline has to run first, while the calculator still stands as laid out. CheckWindows then
 * settles whether a field needs extra room, which decides how strictly places and sizes are
 * compared. The baseline is also running state: the checks add the about window's captions, place
 * and scroll position to it and renew the calculator's size.
 */
#include "MonkeyWindowChecks.h"

#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "MonkeyUser.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

namespace {

// Coordinates are relative to the window, so moving the window on the screen changes nothing here.
// The window must be an ancestor of the control, as mapTo requires.
QRect PlaceIn(const QWidget* window, const QWidget* control) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

QString NameOf(const QWidget* control) {
    return control == nullptr ? QString("nothing") : control->objectName();
}

// Whatever is neither a label nor a memo is taken for a push button, so another kind of control
// needs its own branch before it joins a caption list.
QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
        return memo->toPlainText();
    }
    return qobject_cast<const QPushButton*>(control)->text();
}

} // namespace

WindowsBaseline TakeBaseline() {
    WindowsBaseline baseline;
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             MainForm->Label1, MainForm->Label2, MainForm->Label3, MainForm->Label4,
             MainForm->Label5, MainForm->Label6, MainForm->Hrly, MainForm->Dly, MainForm->Wkly,
             MainForm->Mnthly, MainForm->Yrly, MainForm->Tax, MainForm->BitBtn2}) {
        baseline.places.emplace_back(control, PlaceIn(MainForm, control));
    }
    // The fields are left out here because their text is meant to change; only their places are
    // kept.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             MainForm->Label1, MainForm->Label2, MainForm->Label3, MainForm->Label4,
             MainForm->Label5, MainForm->Label6, MainForm->BitBtn2}) {
        baseline.captions.emplace_back(control, CaptionOf(control));
    }
    baseline.calculatorSize = MainForm->size();
    return baseline;
}

namespace {

// The about window's texts, from the moment its controls are made (its first showing) on.
void TakeAboutCaptions(WindowsBaseline& baseline) {
    // The flag makes this happen once: taking the captions again would replace the very texts
    // later checks compare with.
    if (baseline.aboutCaptionsTaken || AboutBox->OKButton == nullptr) {
        return;
    }
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             AboutBox->ProductName, AboutBox->n1, AboutBox->OKButton, AboutBox->Memo1}) {
        baseline.captions.emplace_back(control, CaptionOf(control));
    }
    baseline.aboutCaptionsTaken = true;
}

} // namespace

// The about window comes back where it was, with its memo scrolled as it was left.
QStringList CheckAboutWindowKept(WindowsBaseline& baseline) {
    QStringList problems;
    if (AboutBox->Memo1 == nullptr) {
        return problems; // never shown yet
    }
    const int memoScroll = AboutBox->Memo1->verticalScrollBar()->value();
    if (AboutBox->isVisible()) {
        // The first place seen is kept and not renewed here, so after a move by the user the
        // baseline must be given the new place before the check.
        if (!baseline.aboutPlace) {
            baseline.aboutPlace = AboutBox->pos();
        } else if (AboutBox->pos() != *baseline.aboutPlace) {
            problems << "the about window is no longer where it was";
        }
        // Scrolling is compared only when the window goes from hidden to shown, since the user may
        // scroll it while open. Left at 40 and reopened at 0, it is reported; on the first showing
        // the expected value is the initial 0.
        if (!baseline.aboutShown && memoScroll != baseline.memoScroll) {
            problems << QString("the memo came back scrolled to %1, not %2")
                            .arg(memoScroll)
                            .arg(baseline.memoScroll);
        }
    }
    // Noted after the comparison, and while hidden too, so that the next showing is measured
    // against the latest state.
    baseline.aboutShown = AboutBox->isVisible();
    baseline.memoScroll = memoScroll;
    return problems;
}

namespace {

// Where the text the program wrote into each field fits its laid-out width, every control
// stands where it was laid out. Where one does not, its field widens to show it whole and moves the
// columns right of it: each control keeps its row and its height, moves only rightwards, as far as
// the others of its column, and only a field changes its width, never below the laid-out one.
QStringList CheckPlaces(const WindowsBaseline& baseline, bool roomMade) {
    QStringList problems;
    for (const auto& [control, place] : baseline.places) {
        const QRect now = PlaceIn(MainForm, control);
        const auto* field = qobject_cast<const QLineEdit*>(control);
        // Qt clears the modified mark when the program sets the text and sets it when the user
        // edits, so text the user typed may overflow its field.
        if (field != nullptr && !field->isModified() && WholeTextWidth(field) > field->width()) {
            problems << NameOf(control) + " cuts its text";
        }
        if (!roomMade) {
            if (now != place) {
                problems << NameOf(control) + " moved or changed its size";
            }
            continue;
        }
        const bool widthKept =
            field != nullptr ? now.width() >= place.width() : now.width() == place.width();
        if (now.top() != place.top() || now.height() != place.height() ||
            now.left() < place.left() || !widthKept) {
            problems << NameOf(control) + " left its row or changed its size";
        }
        // Controls laid out with the same left edge form a column. If two started at 100 and one
        // is now at 130, the other must be at 130 too.
        for (const auto& [other, otherPlace] : baseline.places) {
            if (otherPlace.left() == place.left() &&
                PlaceIn(MainForm, other).left() != now.left()) {
                problems << NameOf(control) + " left the column of " + NameOf(other);
            }
        }
    }
    return problems;
}

} // namespace

QStringList CheckWindows(WindowsBaseline& baseline, const MonkeyAction& action) {
    QStringList problems;
    TakeAboutCaptions(baseline);
    // True once any field is wider than laid out or holds program text that needs more. A field
    // laid out 80 wide with text needing 95 sets it even if still 80 wide, and CheckPlaces then
    // reports the cut text.
    bool roomMade = false;
    for (const auto& [control, place] : baseline.places) {
        if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
            // A field keeps the room it was given while the user types in it.
            roomMade = roomMade || field->width() > place.width() ||
                       (!field->isModified() && WholeTextWidth(field) > place.width());
        }
    }
    problems << CheckPlaces(baseline, roomMade);
    for (const auto& [control, caption] : baseline.captions) {
        if (CaptionOf(control) != caption) {
            problems << NameOf(control) + " changed its text";
        }
    }
    const QPoint flag = MainForm->Flag->pos();
    // Flag is not among the baseline's places, so its position is checked here: the row is fixed,
    // and it may shift right only when room was made.
    if (flag.y() != 72 || flag.x() < 135 || (!roomMade && flag.x() != 135)) {
        problems << "Flag moved";
    }
    // The window grows for a field that needs it, and keeps that width.
    const QSize size = MainForm->size();
    if (size.height() != baseline.calculatorSize.height() ||
        size.width() < baseline.calculatorSize.width() ||
        (size.width() > baseline.calculatorSize.width() && !roomMade)) {
        problems << QString("the calculator window changed its size to %1 x %2")
                        .arg(MainForm->width())
                        .arg(MainForm->height());
    }
    // Renewed even after a problem, so one wrong change is not reported again after every later
    // action. A width gained for a field thereby becomes the new minimum.
    baseline.calculatorSize = size;
    if (PlaceIn(MainForm, MainForm->StatusBar) != QRect(0, size.height() - 19, size.width(), 19)) {
        problems << "the status bar no longer spans the bottom of the window";
    }

    // A window's focusWidget remembers its focused child while another window is active, so this
    // holds with the about window in front. Unlike aboutFocus below, a null calculatorFocus is
    // compared too and means no focus.
    if (MainForm->focusWidget() != action.calculatorFocus) {
        problems << QString("the calculator's focus is on %1, expected %2")
                        .arg(NameOf(MainForm->focusWidget()), NameOf(action.calculatorFocus));
    }
    if (action.aboutFocus != nullptr && AboutBox->focusWidget() != action.aboutFocus) {
        problems << QString("the about window's focus is on %1, expected %2")
                        .arg(NameOf(AboutBox->focusWidget()), NameOf(action.aboutFocus));
    }
    if (action.aboutShown && AboutBox->isVisible() != *action.aboutShown) {
        problems
            << QString("the about window is %1").arg(AboutBox->isVisible() ? "shown" : "hidden");
    }
    // With no window named, either of the two will do, but having no active window fails; the
    // message then gives the expected one as "nothing".
    const QWidget* active = QApplication::activeWindow();
    if (action.activeWindow == nullptr ? active != MainForm && active != AboutBox
                                       : active != action.activeWindow) {
        problems << QString("the active window is %1, expected %2")
                        .arg(NameOf(QApplication::activeWindow()), NameOf(action.activeWindow));
    }
    // Catches, for example, a context menu left open; tooltips are exempt.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != MainForm && window != AboutBox &&
            window->windowType() != Qt::ToolTip) {
            problems << QString("a %1 stays open").arg(window->metaObject()->className());
        }
    }
    problems << CheckAboutWindowKept(baseline);
    return problems;
}

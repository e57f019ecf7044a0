#include "MonkeyUser.h"

#include "AboutWindow.h"
#include "CalculatorDesign.h"
#include "CalculatorWindow.h"
#include "MonkeyRandom.h"
#include "MonkeyTexts.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

namespace {

// Texts longer than this are pasted rather than typed key by key.
constexpr qsizetype longestTyped = 40;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// The keys a person presses in an edit box besides typing: moving, selecting, deleting,
// the clipboard and undo chords, and keys that mean nothing here.
const std::vector<Key> editingKeys = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Insert, Qt::NoModifier, "Insert"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_A, Qt::AltModifier, "Alt+A"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
};

// The keys a person presses in the about window besides Tab.
const std::vector<Key> aboutKeys = {
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Return, Qt::ShiftModifier, "Shift+Return"},
    {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Return"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_X, Qt::NoModifier, "x"},
};

// Keys go to whatever the window system gives them to: an open menu, or the active window.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

Qt::Key KeyOf(const QString& character) {
    const char32_t code = character.toUcs4().value(0);
    if (code >= 'a' && code <= 'z') {
        return Qt::Key(Qt::Key_A + int(code - 'a'));
    }
    return Qt::Key(QChar::toUpper(code));
}

// One key press for each character; a pair of surrogates is one character.
void TypeCharacters(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), KeyOf(character),
                            character, Qt::NoModifier);
        i += length - 1;
    }
}

QLineEdit* FocusedField() {
    return qobject_cast<QLineEdit*>(MainForm->focusWidget());
}

// The calculator's controls that take the focus, in tab order.
QList<QWidget*> TabChain() {
    QList<QWidget*> chain;
    for (std::string_view name : design::TabChain(design::calculator::window)) {
        chain << MainForm->findChild<QWidget*>(DesignText(name));
    }
    return chain;
}

QWidget* Neighbour(QWidget* control, bool forward) {
    const QList<QWidget*> chain = TabChain();
    const qsizetype at = chain.indexOf(control);
    if (at < 0) {
        return control;
    }
    return chain[(at + (forward ? 1 : chain.size() - 1)) % chain.size()];
}

// Makes the window active, as a window manager does when the user clicks it.
void MakeActive(QWidget* window) {
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        // Should the window stay inactive, the checks after the action tell.
        static_cast<void>(QTest::qWaitForWindowActive(window, 2000));
    }
}

QString NameOf(const QWidget* control) {
    if (control == MainForm->centralWidget() || control == AboutBox) {
        return "the window's background";
    }
    return control->objectName().isEmpty() ? QString(control->metaObject()->className())
                                           : control->objectName();
}

// A press and a release, with the events and timers that the press gave rise to handled
// in between, as they are at any human speed.
void Click(QWidget* window, QPoint point, Qt::MouseButton button) {
    QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, point);
    QTest::qWait(1);
    QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier, point);
}

// The control among those that take the focus that a click on the clicked widget gives it
// to: the widget itself or the control it is part of (a scroll bar of the memo, say).
QWidget* FocusTaker(QWidget* clicked, const QList<QWidget*>& takers) {
    for (QWidget* widget = clicked; widget != nullptr; widget = widget->parentWidget()) {
        if (takers.contains(widget)) {
            return widget;
        }
    }
    return nullptr;
}

// What a click did: the control that took the focus, if any, and whether it pressed a button
// (the press and the release both on it).
struct ClickOutcome {
    QWidget* focus = nullptr;
    QWidget* pressed = nullptr;
};

// Clicks a point of a window, at a random place of one of its controls, once or twice, and
// tells which of the takers took the focus and what was pressed. A press that leaves a field
// runs its exit handler, which may move the columns for a wider amount: the release, and a
// second click, go to whatever is under the pointer then.
ClickOutcome ClickSomewhere(MonkeyRandom& random, QWidget* window, QWidget* control, bool twice,
                            const QList<QWidget*>& takers, QString& description) {
    const QPoint at(int(random.Below(std::size_t(std::max(1, control->width())))),
                    int(random.Below(std::size_t(std::max(1, control->height())))));
    const QPoint point = control->mapTo(window, at);
    const auto under = [&] {
        QWidget* widget = window->childAt(point);
        return widget != nullptr ? widget : window;
    };
    description = QString("%1 %2 at (%3, %4), on %5")
                      .arg(twice ? "double-clicks" : "clicks", NameOf(control))
                      .arg(at.x())
                      .arg(at.y())
                      .arg(NameOf(under()));
    ClickOutcome outcome;
    for (int click = 0; click < (twice ? 2 : 1); ++click) {
        // The first click may have closed the window (the about window's OK).
        if (!window->isVisible()) {
            break;
        }
        if (click == 1) {
            // Within the double-click time of the first click, so that this press counts as
            // the second of a double click.
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        }
        QWidget* const pressedOn = under();
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::qWait(1);
        QWidget* const releasedOn = under();
        if (releasedOn != pressedOn) {
            description += QString(", released on %1").arg(NameOf(releasedOn));
        }
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        if (QWidget* taker = FocusTaker(pressedOn, takers)) {
            outcome.focus = taker;
        }
        if (releasedOn == pressedOn) {
            outcome.pressed = pressedOn;
        }
    }
    return outcome;
}

MonkeyAction InCalculator() {
    MonkeyAction action;
    action.calculatorFocus = MainForm->focusWidget();
    action.activeWindow = MainForm;
    return action;
}

MonkeyAction InAboutBox() {
    MonkeyAction action = InCalculator();
    action.activeWindow = AboutBox;
    return action;
}

void AboutShows(MonkeyAction& action) {
    action.aboutShown = true;
    action.activeWindow = AboutBox;
}

void AboutHides(MonkeyAction& action) {
    action.aboutShown = false;
    action.activeWindow = MainForm;
}

} // namespace

MonkeyAction MonkeyUser::Act() {
    if (QApplication::activeWindow() == AboutBox) {
        return ActInAboutBox();
    }
    if (QApplication::activeWindow() != AboutBox && AboutBox->isVisible() && random.OneIn(12)) {
        MakeActive(AboutBox);
        MonkeyAction action = ActInAboutBox();
        action.description = "switches to the about window and " + action.description;
        return action;
    }
    MakeActive(MainForm);
    return ActInCalculator();
}

MonkeyAction MonkeyUser::ActInCalculator() {
    switch (random.Weighted({24, 8, 5, 18, 6, 16, 8, 3, 1})) {
    case 0:
        return Type();
    case 1:
        return Paste();
    case 2:
        return Clear();
    case 3:
        return Tab(true);
    case 4:
        return Tab(false);
    case 5:
        return ClickInCalculator();
    case 6:
        return PressCalculatorKey();
    case 7:
        return UseContextMenu();
    default:
        return Resize();
    }
}

MonkeyAction MonkeyUser::Clear() {
    MonkeyAction action = InCalculator();
    action.description = "selects all of " + NameOf(MainForm->focusWidget()) + " and deletes it";
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    return action;
}

QString MonkeyUser::TextFor(const QWidget* control) {
    if (random.OneIn(3)) {
        return AnyText(random);
    }
    return control == MainForm->Tax ? BracketText(random) : AmountText(random);
}

MonkeyAction MonkeyUser::Type() {
    QLineEdit* field = FocusedField();
    if (field == nullptr) {
        return Tab(true);
    }
    const QString text = TextFor(field);
    const bool replace = !random.OneIn(4);
    MonkeyAction action = InCalculator();
    const QString how = replace ? "over all of" : "into";
    if (text.size() > longestTyped || !Typeable(text)) {
        QGuiApplication::clipboard()->setText(text);
        action.description = QString("pastes %1 %2 %3").arg(Quoted(text), how, NameOf(field));
        if (replace) {
            Press(Qt::Key_A, Qt::ControlModifier);
        }
        Press(Qt::Key_V, Qt::ControlModifier);
        return action;
    }
    if (replace) {
        Press(Qt::Key_A, Qt::ControlModifier);
    }
    if (random.OneIn(6)) {
        // As an input method for other scripts or an on-screen keyboard hands text over.
        action.description =
            QString("commits %1 %2 %3 by input method").arg(Quoted(text), how, NameOf(field));
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        return action;
    }
    action.description = QString("types %1 %2 %3").arg(Quoted(text), how, NameOf(field));
    TypeCharacters(text);
    return action;
}

MonkeyAction MonkeyUser::Paste() {
    MonkeyAction action = InCalculator();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (random.OneIn(4)) {
        action.description = "pastes what the clipboard holds, " + Quoted(clipboard->text());
    } else {
        const QString text = TextFor(MainForm->focusWidget());
        clipboard->setText(text);
        action.description = "copies " + Quoted(text) + " from elsewhere and pastes it";
    }
    action.description += " into " + NameOf(MainForm->focusWidget());
    if (random.OneIn(2)) {
        action.description += ", over all its text";
        Press(Qt::Key_A, Qt::ControlModifier);
    }
    Press(Qt::Key_V, Qt::ControlModifier);
    return action;
}

MonkeyAction MonkeyUser::Tab(bool forward) {
    MonkeyAction action = InCalculator();
    action.description = QString(forward ? "presses Tab in %1" : "presses Shift+Tab in %1")
                             .arg(NameOf(MainForm->focusWidget()));
    action.calculatorFocus = Neighbour(MainForm->focusWidget(), forward);
    if (forward) {
        Press(Qt::Key_Tab);
    } else {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    return action;
}

MonkeyAction MonkeyUser::ClickInCalculator() {
    const QList<QWidget*> controls = {
        MainForm->Label1, MainForm->Label2,  MainForm->Label3,    MainForm->Label4,
        MainForm->Label5, MainForm->Label6,  MainForm->Flag,      MainForm->Hrly,
        MainForm->Dly,    MainForm->Wkly,    MainForm->Mnthly,    MainForm->Yrly,
        MainForm->Tax,    MainForm->BitBtn2, MainForm->StatusBar, MainForm->centralWidget(),
    };
    QWidget* control = controls[qsizetype(random.Below(std::size_t(controls.size())))];
    MonkeyAction action = InCalculator();
    const ClickOutcome clicked =
        ClickSomewhere(random, MainForm, control, random.OneIn(8), TabChain(), action.description);
    if (clicked.focus != nullptr) {
        action.calculatorFocus = clicked.focus;
    }
    if (clicked.pressed == MainForm->BitBtn2) {
        AboutShows(action);
    }
    return action;
}

MonkeyAction MonkeyUser::PressCalculatorKey() {
    const Key& key = random.Pick(editingKeys);
    MonkeyAction action = InCalculator();
    action.description = QString("presses %1 in %2").arg(key.name, NameOf(MainForm->focusWidget()));
    if (MainForm->focusWidget() == MainForm->BitBtn2) {
        // On a button, Space presses it, and the arrows move the focus on: left and up as
        // Shift+Tab does, right and down as Tab does.
        if (key.key == Qt::Key_Space) {
            AboutShows(action);
        } else if (key.key == Qt::Key_Left || key.key == Qt::Key_Up) {
            action.calculatorFocus = Neighbour(MainForm->BitBtn2, false);
        } else if (key.key == Qt::Key_Right || key.key == Qt::Key_Down) {
            action.calculatorFocus = Neighbour(MainForm->BitBtn2, true);
        }
    }
    Press(key.key, key.modifiers);
    return action;
}

MonkeyAction MonkeyUser::UseContextMenu() {
    QLineEdit* field = FocusedField();
    if (field == nullptr) {
        return Tab(false);
    }
    MonkeyAction action = InCalculator();
    const QPoint at(int(random.Below(std::size_t(field->width()))),
                    int(random.Below(std::size_t(field->height()))));
    Click(MainForm, field->mapTo(MainForm, at), Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        action.description = "right-clicks " + NameOf(field) + ", and no menu opens";
        return action;
    }
    const std::size_t downs = random.Below(10);
    for (std::size_t i = 0; i < downs; ++i) {
        Press(Qt::Key_Down);
    }
    const QString item = menu->activeAction() == nullptr ? "nothing" : menu->activeAction()->text();
    const bool choose = !random.OneIn(4);
    action.description = QString("right-clicks %1, goes %2 down the menu to %3 and presses %4")
                             .arg(NameOf(field))
                             .arg(downs)
                             .arg(Quoted(item), choose ? "Return" : "Escape");
    Press(choose ? Qt::Key_Return : Qt::Key_Escape);
    for (int tries = 0; tries < 3 && QApplication::activePopupWidget() != nullptr; ++tries) {
        Press(Qt::Key_Escape);
    }
    return action;
}

MonkeyAction MonkeyUser::Resize() {
    MonkeyAction action = InCalculator();
    // Never smaller than laid out, so that every control stays within reach.
    const QSize size(int(random.Between(242, 640)), int(random.Between(145, 420)));
    action.description =
        QString("resizes the calculator to %1 x %2").arg(size.width()).arg(size.height());
    MainForm->resize(size);
    action.resized = true;
    return action;
}

MonkeyAction MonkeyUser::ActInAboutBox() {
    MakeActive(AboutBox);
    switch (random.Weighted({14, 12, 12, 4, 2, 20})) {
    case 0: {
        const bool forward = random.OneIn(3) != 0;
        MonkeyAction action = InAboutBox();
        action.description = QString(forward ? "presses Tab in %1" : "presses Shift+Tab in %1")
                                 .arg(NameOf(AboutBox->focusWidget()));
        action.aboutFocus = AboutBox->focusWidget() == AboutBox->OKButton
                                ? static_cast<QWidget*>(AboutBox->Memo1)
                                : AboutBox->OKButton;
        if (forward) {
            Press(Qt::Key_Tab);
        } else {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        return action;
    }
    case 1:
        return PressAboutBoxKey();
    case 2:
        return ClickInAboutBox();
    case 3:
        return CloseAboutBox();
    case 4:
        return MoveAboutBox();
    default: {
        MakeActive(MainForm);
        MonkeyAction action = ActInCalculator();
        action.description = "goes back to the calculator and " + action.description;
        return action;
    }
    }
}

MonkeyAction MonkeyUser::PressAboutBoxKey() {
    const Key& key = random.Pick(aboutKeys);
    QWidget* focus = AboutBox->focusWidget();
    MonkeyAction action = InAboutBox();
    action.aboutFocus = focus;
    action.description = QString("presses %1 in %2").arg(key.name, NameOf(focus));
    const bool enter = (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) &&
                       (key.modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool space = key.key == Qt::Key_Space && focus == AboutBox->OKButton;
    const bool arrow = key.key == Qt::Key_Up || key.key == Qt::Key_Down;
    if (enter || space) {
        AboutHides(action);
    } else if (arrow && focus == AboutBox->OKButton) {
        // On a button the arrows move the focus on, here to the only other control.
        action.aboutFocus = AboutBox->Memo1;
    }
    Press(key.key, key.modifiers);
    return action;
}

MonkeyAction MonkeyUser::ClickInAboutBox() {
    const QList<QWidget*> controls = {
        AboutBox->OKButton, AboutBox->OKButton,    AboutBox->Memo1,  AboutBox->AboutImg,
        AboutBox->n1,       AboutBox->ProductName, AboutBox->Panel1, AboutBox};
    QWidget* control = controls[qsizetype(random.Below(std::size_t(controls.size())))];
    MonkeyAction action = InAboutBox();
    action.aboutFocus = AboutBox->focusWidget();
    const ClickOutcome clicked =
        ClickSomewhere(random, AboutBox, control, random.OneIn(8),
                       {AboutBox->OKButton, AboutBox->Memo1}, action.description);
    if (clicked.focus != nullptr) {
        action.aboutFocus = clicked.focus;
    }
    if (clicked.pressed == AboutBox->OKButton) {
        AboutHides(action);
    }
    return action;
}

MonkeyAction MonkeyUser::CloseAboutBox() {
    MonkeyAction action = InAboutBox();
    action.aboutFocus = AboutBox->focusWidget();
    action.description = "closes the about window";
    AboutHides(action);
    AboutBox->windowHandle()->close();
    return action;
}

MonkeyAction MonkeyUser::MoveAboutBox() {
    MonkeyAction action = InAboutBox();
    action.aboutFocus = AboutBox->focusWidget();
    const QPoint place(int(random.Between(0, 800)), int(random.Between(0, 600)));
    action.description =
        QString("drags the about window to (%1, %2)").arg(place.x()).arg(place.y());
    AboutBox->move(place);
    action.aboutMoved = true;
    return action;
}

/*
 * Filters key presses on their way to line edits and carries out the word keys itself. A press is
 * looked up in the wordKeys table, whose entry gives Step a direction and an action; Step asks
 * TextSegments where the word step from the caret lands, then moves, selects or deletes up to
 * there. Other events pass on untouched.
 */
#include "WordSteps.h"

#include "TextSegments.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace {

enum class Direction { Forward, Backward };
enum class Action { Move, Select, Delete };

struct WordKey {
    QKeySequence::StandardKey key;
    Direction direction;
    Action action;
};

const WordKey wordKeys[] = {
    {QKeySequence::MoveToNextWord, Direction::Forward, Action::Move},
    {QKeySequence::MoveToPreviousWord, Direction::Backward, Action::Move},
    {QKeySequence::SelectNextWord, Direction::Forward, Action::Select},
    {QKeySequence::SelectPreviousWord, Direction::Backward, Action::Select},
    {QKeySequence::DeleteEndOfWord, Direction::Forward, Action::Delete},
    {QKeySequence::DeleteStartOfWord, Direction::Backward, Action::Delete},
};

// The end of a selection that stays put while the other end moves.
int Anchor(const QLineEdit& lineEdit) {
    if (!lineEdit.hasSelectedText()) {
        return lineEdit.cursorPosition();
    }
    // The caret sits at one end of the selection, so the anchor is the other end.
    return lineEdit.cursorPosition() == lineEdit.selectionStart() ? lineEdit.selectionEnd()
                                                                  : lineEdit.selectionStart();
}

void Step(QLineEdit& lineEdit, const WordKey& wordKey) {
    const QString text = lineEdit.text();
    const int caret = lineEdit.cursorPosition();
    const int step = wordKey.direction == Direction::Forward ? NextWordStep(text, caret)
                                                             : PreviousWordStep(text, caret);
    switch (wordKey.action) {
    case Action::Move:
        lineEdit.setCursorPosition(step);
        break;
    case Action::Select: {
        const int anchor = Anchor(lineEdit);
        // A negative length selects backward and leaves the caret at the step. In "$17.50" with
        // the caret at 6, the first step back gives 1, so length -5; the next keeps anchor 6 and
        // gives 0, so length -6.
        lineEdit.setSelection(anchor, step - anchor);
        break;
    }
    case Action::Delete:
        // As Qt's own: a selection goes first, else the word.
        if (!lineEdit.hasSelectedText()) {
            lineEdit.setSelection(caret, step - caret);
        }
        lineEdit.del();
        break;
    }
}

} // namespace

bool WordSteps::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* lineEdit = qobject_cast<QLineEdit*>(watched);
    if (lineEdit == nullptr) {
        return false;
    }
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    for (const WordKey& wordKey : wordKeys) {
        // matches compares with the platform's own bindings, so the table names no actual keys.
        if (keyEvent->matches(wordKey.key)) {
            Step(*lineEdit, wordKey);
            // Consuming the event keeps the line edit from adding its own word step to this one.
            return true;
        }
    }
    return false;
}

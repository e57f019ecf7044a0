/*
 * Answers assistive technology's questions about one line edit and carries its edits back to the
 * widget. The text, caret and selection are read from the widget on each call and never stored, so
 * only the text layout behind characterRect is cached. Boundary queries meet in PieceOfText, which
 * hands them to the finders of TextSegments. Edits meet in WriteUsersText, which replaces the
 * whole text. Offsets count UTF-16 units, and one outside the text gives an empty answer or leaves
 * the box as it was.
 */
#include "AccessibleLineEdit.h"

#include "TextSegments.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace {

// Assistive technology asks with this offset for the text around the caret.
constexpr int caretOffset = -2;

// Offsets come from other programs and are taken on trust nowhere: each is checked against
// the text before it reaches the text or the line edit, in comparisons that cannot overflow.

// A place between characters, or at either end.
bool IsPlace(int offset, qsizetype length) {
    return offset >= 0 && offset <= length;
}

// A range of places in order; it may be empty.
bool IsRange(int start, int end, qsizetype length) {
    // Once this holds, end - start is neither negative nor able to overflow, which the callers
    // rely on when they turn a range into a start and a length.
    return start >= 0 && start <= end && end <= length;
}

// Far enough outside any line edit that every caret place lies within, and near enough that
// adding the widget's position to it cannot overflow.
constexpr int farAway = 1 << 24;

} // namespace

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* lineEdit)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText) {
    // Objects connected to either of these signals are reported as controlled by this box.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleLineEdit::lineEdit() const {
    // The cast holds because the constructor takes nothing but a QLineEdit. The result is used
    // unchecked throughout, so the widget must still exist when a query arrives.
    return static_cast<QLineEdit*>(object());
}

QString AccessibleLineEdit::text(QAccessible::Text t) const {
    // An empty box falls through to the base class, as do the name, the description and the other
    // kinds of text.
    if (t == QAccessible::Value && !lineEdit()->text().isEmpty()) {
        return lineEdit()->text();
    }
    return QAccessibleWidget::text(t);
}

void AccessibleLineEdit::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value) {
        WriteUsersText(text);
    } else {
        QAccessibleWidget::setText(t, text);
    }
}

QAccessible::State AccessibleLineEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        // The result is a void pointer, so the cast to the exact base must happen here: with
        // several bases, each one's part may lie at a different address within the object.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset) {
    // A line edit has one selection at most, so adding one replaces the selection there was.
    setSelection(0, startOffset, endOffset);
}

QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const {
    // A line edit has one font and one colour: one run over the whole text, which also holds
    // the offset at its end.
    const int length = characterCount();
    if (offset == caretOffset) {
        offset = cursorPosition();
    }
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
    } else {
        *startOffset = 0;
        *endOffset = length;
    }
    return QString();
}

int AccessibleLineEdit::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

QRect AccessibleLineEdit::characterRect(int offset) const {
    const QString text = lineEdit()->text();
    // The end of the text is a valid caret place but holds no character, so it gets an empty
    // rectangle here, unlike in IsPlace.
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QString character = text.mid(offset, 1);
    const int x = int(laidOutText().lineAt(0).cursorToX(offset));
    const QFontMetrics metrics(lineEdit()->font());
    QRect rect(x, lineEdit()->textMargins().top(), metrics.horizontalAdvance(character),
               metrics.height());
    // Only the corner is converted to screen coordinates; moveTo keeps the width and height.
    rect.moveTo(lineEdit()->mapToGlobal(rect.topLeft()));
    return rect;
}

int AccessibleLineEdit::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
    const QPoint origin = lineEdit()->mapToGlobal(QPoint());
    const auto local = [](int global, int originCoordinate) {
        // The subtraction is done in 64 bits because the point comes from outside: 2147483647 with
        // an origin of -100 gives 2147483747, too big for an int, and is then clamped to 16777216.
        return int(
            std::clamp(qint64(global) - originCoordinate, qint64(-farAway), qint64(farAway)));
    };
    return lineEdit()->cursorPositionAt(
        QPoint(local(point.x(), origin.x()), local(point.y(), origin.y())));
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Index 0 is the only selection there can be; another index gets the empty range 0 to 0. With
    // nothing selected, index 0 gives -1 for both ends, since selectionStart is then -1.
    if (selectionIndex != 0) {
        return;
    }
    *startOffset = lineEdit()->selectionStart();
    *endOffset = *startOffset + int(lineEdit()->selectedText().size());
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const {
    const QString text = lineEdit()->text();
    if (!IsRange(startOffset, endOffset, text.size())) {
        return {};
    }
    return text.mid(startOffset, endOffset - startOffset);
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return PieceOfText(SegmentBefore, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return PieceOfText(SegmentAfter, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return PieceOfText(SegmentAt, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::PieceOfText(SegmentFinder find, int offset,
                                        QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    const QString text = lineEdit()->text();
    if (offset == caretOffset) {
        offset = cursorPosition();
    }
    // In "$400.00" the word boundaries are 0, 1 and 7. At offset 1 the word is 1 to 7, "400.00";
    // the one before is 0 to 1, "$"; there is none after, so both ends become -1 and the string is
    // empty. A caret at 7 still gets "400.00" as its word.
    const TextSegment segment = find(text, boundaryType, offset);
    *startOffset = segment.start;
    *endOffset = segment.end;
    return segment.of(text);
}

void AccessibleLineEdit::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        lineEdit()->deselect();
    }
}

void AccessibleLineEdit::setCursorPosition(int position) {
    if (IsPlace(position, lineEdit()->text().size())) {
        lineEdit()->setCursorPosition(position);
    }
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The line edit wants a start and a length, not two ends. The caret lands at endOffset.
    if (selectionIndex == 0 && IsRange(startOffset, endOffset, lineEdit()->text().size())) {
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AccessibleLineEdit::characterCount() const {
    return int(lineEdit()->text().size());
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex) {
    if (IsRange(startIndex, endIndex, lineEdit()->text().size())) {
        // Moving the caret makes the line edit scroll to it. The end goes first and the start
        // last, so the start is in view even when the range is wider than the box. The caret stays
        // at startIndex.
        lineEdit()->setCursorPosition(endIndex);
        lineEdit()->setCursorPosition(startIndex);
    }
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void AccessibleLineEdit::insertText(int offset, const QString& text) {
    // An empty range at the offset replaces nothing, so the text is put in between.
    replaceText(offset, offset, text);
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    const QString old = lineEdit()->text();
    if (IsRange(startOffset, endOffset, old.size())) {
        // Replacing 1 to 4 of "$400.00" with "25" joins "$", "25" and ".00" into "$25.00".
        WriteUsersText(old.left(startOffset) + text + old.mid(endOffset));
    }
}

void AccessibleLineEdit::WriteUsersText(const QString& text) {
    // This must come before setModified, because it clears the modified flag. It also moves the
    // caret to the end of the text.
    lineEdit()->setText(text);
    // A text that assistive technology writes is the user's, read when the field is left as a
    // typed one is; setText alone marks it as the program's.
    lineEdit()->setModified(true);
}

const QTextLayout& AccessibleLineEdit::laidOutText() const {
    const QString text = lineEdit()->text();
    const QFont font = lineEdit()->font();
    const Qt::LayoutDirection direction = lineEdit()->layoutDirection();
    // The layout is null until the first request. A rebuild destroys the old one, so use the
    // returned reference before calling this again.
    if (layout != nullptr && layout->text() == text && layout->font() == font &&
        layout->textOption().textDirection() == direction) {
        return *layout;
    }
    layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option = layout->textOption();
    option.setTextDirection(direction);
    // Without this flag, blanks at the end would not count towards the line's width.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return *layout;
}

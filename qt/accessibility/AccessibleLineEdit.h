#pragma once

#include "TextSegments.h"

#include <QAccessibleWidget>
#include <QTextLayout>

#include <memory>

class QLineEdit;

// What a single-line edit box tells assistive technology: what Qt's own line edit interface
// tells of a box like the windows' fields (editable, its text shown as typed, no validator,
// no placeholder), except that every text boundary query answers at once and the text
// attributes come as one run over the whole text. Qt 6.4's answers loop for ever on word and
// sentence queries at the first offset of a text that starts with a non-letter ("$400.00") and at
// the end of almost any text, and its attribute runs have no length, which makes screen readers cut
// the text there.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* lineEdit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* lineEdit() const;
    // Writes a text that assistive technology gives the box, as the user's edit.
    void WriteUsersText(const QString& text);

    // The piece of the text that find gives at offset (or at the caret), with its range.
    using SegmentFinder = TextSegment (*)(const QString&, QAccessible::TextBoundaryType, int);
    QString PieceOfText(SegmentFinder find, int offset, QAccessible::TextBoundaryType boundaryType,
                        int* startOffset, int* endOffset) const;

    // The text laid out on one line in the line edit's font and direction, as Qt's line edit
    // lays it out, so that a character's place is where the line edit puts the caret before
    // it. Kept until the text, the font or the direction changes: assistive technology asks
    // for a range's extents one character at a time, and laying out the longest text a line
    // edit holds takes tens of milliseconds.
    const QTextLayout& laidOutText() const;
    mutable std::unique_ptr<QTextLayout> layout;
};

#pragma once

#include <QAccessible>
#include <QString>

// A piece of a text between two boundaries of one kind: [start, end) in UTF-16 offsets, or
// start = end = -1 where there is no such piece.
struct TextSegment {
    int start = -1;
    int end = -1;

    bool exists() const { return start >= 0; }
    QString of(const QString& text) const {
        return exists() ? text.mid(start, end - start) : QString();
    }
};

// The pieces of a single line of text, as assistive technology asks for them. Characters are
// grapheme clusters, words and sentences follow the Unicode text segmentation rules (so "$"
// and "400.00" are two words), and the text is one line and one paragraph. The pieces of
// one kind cover the text without gaps or overlaps, and each answer takes at most a pass
// over the text.
//
// The piece at an offset holds it; at the end of the text it is the last piece, but there
// is no character there. The pieces before and after are the neighbours of that piece.
// No piece splits a surrogate pair. An empty text, an offset outside 0 to the length, or a
// kind of boundary that does not exist has no pieces.
TextSegment SegmentAt(const QString& text, QAccessible::TextBoundaryType type, int offset);
TextSegment SegmentBefore(const QString& text, QAccessible::TextBoundaryType type, int offset);
TextSegment SegmentAfter(const QString& text, QAccessible::TextBoundaryType type, int offset);

// Where a word step from the offset lands, on the words above: forward, past the rest of the
// word that holds the offset and any blanks after it; backward, past any blanks before the
// offset and back to the start of the word before them. The caret's word steps and the words
// a screen reader is given then agree: "$17.50" is stepped through as "$" and "17.50".
int NextWordStep(const QString& text, int offset);
int PreviousWordStep(const QString& text, int offset);

#include "TextSegments.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// Whether a boundary at the offset would part the two halves of a surrogate pair.
bool SplitsSurrogatePair(const QString& text, qsizetype offset) {
    return offset > 0 && offset < text.size() && text[offset - 1].isHighSurrogate() &&
           text[offset].isLowSurrogate();
}

// Whether the piece of the text between two boundaries holds nothing but blanks.
bool IsBlank(const QString& text, int start, int end) {
    return std::all_of(text.begin() + start, text.begin() + end,
                       [](QChar character) { return character.isSpace(); });
}

// Every boundary of the kind in the text, in order, from 0 to its length; none for a kind
// of boundary that does not exist.
std::vector<int> Boundaries(const QString& text, QAccessible::TextBoundaryType type) {
    const int length = int(text.size());
    QTextBoundaryFinder::BoundaryType finderType;
    switch (type) {
    case QAccessible::CharBoundary:
        finderType = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        finderType = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderType = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        // A line edit holds one line, and so one paragraph.
        return {0, length};
    default:
        return {};
    }
    std::vector<int> boundaries{0};
    QTextBoundaryFinder finder(finderType, text);
    while (boundaries.back() < length) {
        qsizetype next = finder.toNextBoundary();
        // Each step goes forward, whatever the finder answers, so the loop ends.
        if (next <= boundaries.back() || next > length) {
            next = length;
        }
        // In a text that holds any Thai, Lao, Khmer or Myanmar letter, Qt 6.4's finder takes
        // each half of a surrogate pair for a character of its own.
        if (!SplitsSurrogatePair(text, next)) {
            boundaries.push_back(int(next));
        }
    }
    return boundaries;
}

} // namespace

TextSegment SegmentAt(const QString& text, QAccessible::TextBoundaryType type, int offset) {
    const int length = int(text.size());
    if (length == 0 || offset < 0 || offset > length) {
        return {};
    }
    if (offset == length) {
        if (type == QAccessible::CharBoundary) {
            return {};
        }
        offset = length - 1;
    }
    const std::vector<int> boundaries = Boundaries(text, type);
    if (boundaries.empty()) {
        return {};
    }
    const auto after = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    return {*(after - 1), *after};
}

TextSegment SegmentBefore(const QString& text, QAccessible::TextBoundaryType type, int offset) {
    const int length = int(text.size());
    if (type == QAccessible::CharBoundary && length > 0 && offset == length) {
        return SegmentAt(text, type, length - 1);
    }
    const TextSegment at = SegmentAt(text, type, offset);
    if (!at.exists() || at.start == 0) {
        return {};
    }
    return SegmentAt(text, type, at.start - 1);
}

TextSegment SegmentAfter(const QString& text, QAccessible::TextBoundaryType type, int offset) {
    const TextSegment at = SegmentAt(text, type, offset);
    if (!at.exists() || at.end >= int(text.size())) {
        return {};
    }
    return SegmentAt(text, type, at.end);
}

int NextWordStep(const QString& text, int offset) {
    const std::vector<int> boundaries = Boundaries(text, QAccessible::WordBoundary);
    auto step = std::upper_bound(boundaries.begin(), boundaries.end(), std::max(offset, 0));
    if (step == boundaries.end()) {
        return int(text.size());
    }
    while (step + 1 != boundaries.end() && IsBlank(text, *step, *(step + 1))) {
        ++step;
    }
    return *step;
}

int PreviousWordStep(const QString& text, int offset) {
    const std::vector<int> boundaries = Boundaries(text, QAccessible::WordBoundary);
    auto step =
        std::lower_bound(boundaries.begin(), boundaries.end(), std::min(offset, int(text.size())));
    if (step == boundaries.begin()) {
        return 0;
    }
    --step;
    while (step != boundaries.begin() && IsBlank(text, *step, *(step + 1))) {
        --step;
    }
    return *step;
}

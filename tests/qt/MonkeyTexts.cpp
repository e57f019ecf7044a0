/*
 * Turns the core's UTF-16 texts into Qt strings, and tells how a text can be entered and logged.
 */
#include "MonkeyTexts.h"

#include "MonkeyInput.h"

QString AmountText(MonkeyRandom& random) {
    return QString::fromStdU16String(monkey::AmountText(random));
}

QString BracketText(MonkeyRandom& random) {
    return QString::fromStdU16String(monkey::BracketText(random));
}

QString AnyText(MonkeyRandom& random) {
    return QString::fromStdU16String(monkey::AnyText(random));
}

bool Typeable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A whole pair passes as one character, since the print test would reject each half; a
        // lone surrogate falls through to that test and fails.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (!c.isPrint()) {
            return false;
        }
    }
    return true;
}

QString Quoted(const QString& text) {
    constexpr qsizetype shown = 40;
    // Sizes count UTF-16 units: 60 stay whole, while 61 become the first 20, an ellipsis and the
    // last 20.
    const bool cut = text.size() > shown + 20;
    const QString part = cut ? text.left(shown / 2) + "\u2026" + text.right(shown / 2) : text;
    QString quoted = "\"";
    for (const QChar c : part) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c.isPrint()) {
            quoted += c;
        } else {
            quoted += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        }
    }
    quoted += '"';
    if (cut) {
        quoted += QString(" (%1 characters)").arg(text.size());
    }
    return quoted;
}

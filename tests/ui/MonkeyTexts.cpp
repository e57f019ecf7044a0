/*
 * Random entry texts for the monkey run are built here from small pieces, and two helpers judge
 * and print such texts. AnyText sits on top: it draws a kind of text and hands over to the
 * builders for amounts, brackets, misspellings, junk or long texts, which in turn share the
 * builders of digits, signs and numbers. The one state they share is the MonkeyRandom passed by
 * reference, so an added or dropped draw or a changed weight alters what a seed yields from there
 * on. Typeable and Quoted draw nothing.
 */
#include "MonkeyTexts.h"

#include "MonkeyRandom.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

QString Digits(MonkeyRandom& random, std::size_t count) {
    QString digits;
    for (std::size_t i = 0; i < count; ++i) {
        digits += QChar('0' + int(random.Below(10)));
    }
    return digits;
}

// The two signs weigh 10 each, so a plainWeight of 60 leaves three texts in four without a sign,
// and 20 leaves half of them so.
QString Sign(MonkeyRandom& random, std::size_t plainWeight) {
    switch (random.Weighted({plainWeight, 10, 10})) {
    case 1:
        return "-";
    case 2:
        return "+";
    default:
        return "";
    }
}

// [blanks][sign][digits][.digits][(e|E)[sign]digits], almost always accepted.
QString NumberText(MonkeyRandom& random, std::size_t maxIntegerDigits) {
    QString text;
    if (random.OneIn(8)) {
        text += QString(qsizetype(random.Between(1, 3)), ' ');
    }
    text += Sign(random, 60);
    // Zero is allowed, so that numbers starting with the point, such as ".5", come up too.
    const std::size_t integerDigits = random.Between(0, maxIntegerDigits);
    text += Digits(random, integerDigits);
    const bool exponent = random.OneIn(6);
    std::size_t fractionDigits = 0;
    if (random.OneIn(3)) {
        // A bare point is made only ahead of an exponent, as in "12.e5"; without one at least one
        // digit follows the point.
        fractionDigits = random.Between(exponent ? 0 : 1, 4);
        text += '.' + Digits(random, fractionDigits);
    }
    if (exponent) {
        text += random.OneIn(2) ? 'e' : 'E';
        text += Sign(random, 20);
        text += Digits(random, random.Between(1, 2));
    } else if (integerDigits == 0 && fractionDigits == 0) {
        // Without this digit the text could end up empty, or as blanks or a sign alone.
        text += Digits(random, 1);
    }
    return text;
}

// At or beyond the edges of the storable range (about 1.7e38 and 2.9e-39), and of the
// extended range behind it.
QString HugeText(MonkeyRandom& random) {
    static const QStringList edges = {
        "1e35",
        "8e34",
        "1e36",
        "5e37",
        "1e38",
        "1.7e38",
        "1.7014118346e38",
        "2e38",
        "-2e38",
        "3.4e38",
        "1e39",
        "1e4932",
        "1e5000",
        "-1e5000",
        "1e-40",
        "2.9e-39",
        "3e-39",
        "1e-5000",
        QString(39, '9'),
        QString(39, '9') + "x",
        QString(38, '9') + "%",
        "1" + QString(38, '0'),
        "0." + QString(40, '0') + "1",
    };
    if (random.OneIn(2)) {
        return edges[qsizetype(random.Below(std::size_t(edges.size())))];
    }
    // The exponents from 30 to 40 lie on both sides of the upper limit: 9.9e37 is below it, 1.8e38
    // above.
    return Sign(random, 60) + Digits(random, 1) + "." + Digits(random, random.Between(1, 10)) +
           "e" + QString::number(random.Between(30, 40));
}

QString EdgeBracket(MonkeyRandom& random) {
    // Values on and just beside round numbers such as 5 and 100, then 15 in several spellings,
    // then blanks and numbers very close to zero or far out.
    static const QStringList edges = {
        "0",
        "-0",
        "0.5",
        "4.9",
        "4.99999999997",
        "4.99999999998",
        "5",
        "5.00000000001",
        "20",
        "40",
        "40.5",
        "60",
        "80",
        "80.5",
        "95",
        "99.9",
        "99.99999999999",
        "100",
        "100.0000000001",
        "150",
        "1.7e38",
        "1e39",
        " 15",
        "+15",
        "1.5e1",
        "15%",
        "15.",
        "15,5",
        "-15",
        "15 ",
        "   ",
        "-1e-50",
        "1e-50",
        "-0.0",
        "1e-5000",
        "-1e5000",
    };
    return edges[qsizetype(random.Below(std::size_t(edges.size())))];
}

// Characters that each need care somewhere: controls, blanks that are not code 32, digits
// that are not ASCII, letters of other scripts, format and combining marks, characters
// beyond the basic plane and a surrogate without its partner.
const std::vector<QString>& SpecialCharacters() {
    static const std::vector<QString> characters = {
        QString(QChar(0)),
        "\t",
        "\n",
        "\r",
        "\x01",
        "\x1b",
        "\x7f",
        "\u00a0",
        "\u00e9",
        "\u00df",
        "\u00ff",
        "\u00a3",
        "\u20ac",
        "\u03c0",
        "\u0416",
        "\u0663",
        "\u0661",
        "\uff15",
        "\u00b2",
        "\u00bd",
        "\u4e2d",
        "\u05d0",
        "\u200f",
        "\u200d",
        "\u0301",
        "\ufeff",
        "\u2028",
        "\u2212",
        "\U0001F600",
        "\U0001D7D7",
        QString(QChar(0xD800)),
    };
    return characters;
}

// The characters of numbers and of currency texts, which the entry syntax meets most.
QString NumberishCharacter(MonkeyRandom& random) {
    // Repeats serve as weights: 31 of the 43 characters are digits, and the point stands in twice.
    static const QString characters = "0123456789012345678901234567890eE+-.., $%()";
    return characters.at(qsizetype(random.Below(std::size_t(characters.size()))));
}

QString AnyCharacter(MonkeyRandom& random) {
    switch (random.Weighted({50, 25, 25})) {
    case 0:
        return NumberishCharacter(random);
    case 1:
        return QString(QChar(char16_t(random.Between(' ', '~'))));
    default:
        return random.Pick(SpecialCharacters());
    }
}

QString JunkText(MonkeyRandom& random, std::size_t length) {
    QString text;
    // The length counts draws, not code units: a character beyond the basic plane adds two, so the
    // text can come out longer than asked.
    for (std::size_t i = 0; i < length; ++i) {
        text += AnyCharacter(random);
    }
    return text;
}

// One to three edits of the kinds that turn an entry into one that is rejected, or into
// another that is accepted.
QString Misspelt(MonkeyRandom& random, QString text) {
    const std::size_t edits = random.Between(1, 3);
    for (std::size_t i = 0; i < edits; ++i) {
        // The size is read anew for each edit, and the position may be the very end, which also
        // makes an empty text valid here. At the end an insertion appends, while a replacement or
        // removal changes nothing.
        const qsizetype at = qsizetype(random.Below(std::size_t(text.size()) + 1));
        switch (random.Weighted({30, 20, 15, 10, 10, 10, 5})) {
        case 0:
            text.insert(at, AnyCharacter(random));
            break;
        case 1:
            if (at < text.size()) {
                text.replace(at, 1, AnyCharacter(random));
            }
            break;
        case 2:
            text.remove(at, 1);
            break;
        case 3:
            text += ' ';
            break;
        case 4:
            text.prepend(random.OneIn(2) ? "-" : "+");
            break;
        case 5:
            text += random.OneIn(2) ? "%" : ".";
            break;
        default:
            text.prepend('\t');
            break;
        }
    }
    return text;
}

// Mostly 4074 or 4075 characters: the rejection message of the longer one no longer fits
// in the 4096 characters a formatted text may have.
QString AroundReportLimit(MonkeyRandom& random) {
    // The rejection message adds 22 characters to the entry: 4074 + 22 = 4096 just fits, 4075 + 22
    // = 4097 does not.
    const std::size_t length =
        random.OneIn(4) ? random.Between(4000, 4200) : random.Between(4074, 4075);
    return random.OneIn(2) ? QString(qsizetype(length), 'x') : JunkText(random, length);
}

// Texts around the two length limits that matter: the 255 characters a period field hands
// on, and the 4096 characters of a formatted message; and simply thousands of characters.
QString LongText(MonkeyRandom& random) {
    switch (random.Weighted({20, 15, 10, 20, 20, 15})) {
    case 0: {
        // A number ending at, just before or just after the 255th character.
        const QString number = NumberText(random, 8);
        // With an end of 257 and the number "12.5", 253 blanks come first, so the first 255
        // characters end in "12" and the rest of the number is cut off.
        const qsizetype end = qsizetype(random.Between(250, 260));
        const qsizetype blanks = std::max<qsizetype>(0, end - number.size());
        return QString(blanks, ' ') + number + JunkText(random, random.Between(0, 20));
    }
    case 1:
        // From 255 zeros on, the first 255 characters hold nothing of the number behind them.
        return QString(qsizetype(random.Between(240, 320)), '0') + NumberText(random, 6);
    case 2:
        return Digits(random, random.Between(250, 400));
    case 3:
        return AroundReportLimit(random);
    case 4:
        return JunkText(random, random.Between(1000, 12000));
    default:
        // The number is short enough to lie wholly within the first 255 characters; only blanks
        // are cut off.
        return NumberText(random, 12) + QString(qsizetype(random.Between(300, 5000)), ' ');
    }
}

} // namespace

QString AmountText(MonkeyRandom& random) {
    switch (random.Weighted({70, 12, 10, 8})) {
    case 0:
        return NumberText(random, 6);
    case 1:
        return NumberText(random, 14);
    case 2:
        return HugeText(random);
    default:
        // Up to 38 digits stay below 1e38; from 39 digits on the number can pass the upper limit
        // of the storable range.
        return Digits(random, random.Between(1, 45));
    }
}

QString BracketText(MonkeyRandom& random) {
    // These weights add up to 112, not 100, so EdgeBracket is drawn in 35 of 112 cases.
    switch (random.Weighted({30, 15, 35, 10, 5, 5, 5, 3, 4})) {
    case 0:
        return QString::number(random.Between(0, 150));
    case 1:
        return QString::number(random.Between(0, 150)) + "." + Digits(random, 1);
    case 2:
        return EdgeBracket(random);
    case 3:
        return NumberText(random, 3);
    case 4:
        return "-" + QString::number(random.Between(1, 100));
    case 5:
        return HugeText(random);
    case 6:
        // Not empty, so read as a bracket, and rejected.
        return QString(qsizetype(random.Between(1, 3)), ' ');
    case 7:
        return LongText(random);
    default:
        // LongText can lead here as well, so the texts around the message limit come up more often
        // than this weight alone says.
        return AroundReportLimit(random);
    }
}

QString AnyText(MonkeyRandom& random) {
    switch (random.Weighted({35, 22, 18, 10, 10, 5})) {
    case 0:
        return AmountText(random);
    case 1:
        return BracketText(random);
    case 2:
        // Works on a finished amount or bracket, so the result stays close to a valid entry,
        // unlike the junk below.
        return Misspelt(random, random.OneIn(2) ? AmountText(random) : BracketText(random));
    case 3:
        return JunkText(random, random.Between(1, 30));
    case 4:
        return LongText(random);
    default:
        return "";
    }
}

// True for an empty text. A tab, a format mark or a surrogate without its partner makes it false.
bool Typeable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A pair counts as one character and is passed over whole, since neither half is
            // printable by itself.
            ++i;
        } else if (!c.isPrint()) {
            return false;
        }
    }
    return true;
}

QString Quoted(const QString& text) {
    constexpr qsizetype shown = 40;
    // Up to 60 characters are shown whole; 61 become the first 20, an ellipsis and the last 20.
    const bool cut = text.size() > shown + 20;
    const QString part = cut ? text.left(shown / 2) + "\u2026" + text.right(shown / 2) : text;
    QString quoted = "\"";
    for (const QChar c : part) {
        // The backslash is escaped too, so that one in the text can't be mistaken for the start of
        // an escape written below.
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
        // Gives the full length, not that of the part shown, so that cut texts with the same ends
        // can still be told apart by size.
        quoted += QString(" (%1 characters)").arg(text.size());
    }
    return quoted;
}

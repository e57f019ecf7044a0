// Calls every method of the edit boxes' accessible text and editable-text interfaces as a
// careless or hostile assistive tool might: seeded random and extreme offsets, reversed
// ranges and boundary types that do not exist, on texts with surrogate pairs, combining
// marks, emoji joiners, Thai and Khmer, up to the longest text a line edit holds. After each
// call a key is pressed in the field, as a person would go on typing. Any method may refuse;
// none may crash, overflow, change the text outside the range it was given, or leave the
// caret or the selection outside the text. Built with AddressSanitizer and
// UndefinedBehaviorSanitizer, which turn a stray read or an overflow into a failure.
// PAYTROVE_HOSTILE_SEED replays a run with another seed.

#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <random>

namespace {

// The longest text a line edit holds.
constexpr int longestText = 32767;

// Appends whole pieces until the length is reached and cuts off what is over, so the last piece
// may be partial: a two-unit piece repeated to 32767 is added 16384 times, and the cut leaves only
// its first unit at the end. Lengths count UTF-16 units, as QString does. The piece must not be
// empty, or a positive length would never be reached.
QString Repeated(const QString& piece, int length) {
    QString text;
    while (text.size() < length) {
        text += piece;
    }
    text.truncate(length);
    return text;
}

// Ranges are half open, and an empty one counts as valid, even at the very end: for a text of 3,
// both [3, 3) and [0, 3) pass, while [2, 1) and [3, 4) do not. It only compares and never
// subtracts, so INT_MIN and INT_MAX can be passed in. Callers test it before they compute end -
// start.
bool IsRange(int start, int end, int length) {
    return 0 <= start && start <= end && end <= length;
}

// Whether an offset falls between the two halves of a surrogate pair.
bool SplitsPair(const QString& text, int offset) {
    // The bounds come first, so that both characters read exist. The two ends of a text split
    // nothing, and neither does a lone surrogate; in a text of one banknote emoji, two units long,
    // only offset 1 does.
    return offset > 0 && offset < text.size() && text[offset - 1].isHighSurrogate() &&
           text[offset].isLowSurrogate();
}

// What a field shows before a call or a key.
struct FieldState {
    // A copy and not a reference, so that it still holds the old text after the call has changed
    // the field.
    QString text;
    int caret = 0;
    // Stays -1 when nothing is selected, as QLineEdit reports it.
    int selectionStart = -1;
    QString selected;

    explicit FieldState(const QLineEdit& field)
        : text(field.text()), caret(field.cursorPosition()), selectionStart(field.selectionStart()),
          selected(field.selectedText()) {}
    // Compares all four members, so a caret that moved or a selection that grew counts as a change
    // even where the text is the same.
    bool operator==(const FieldState&) const = default;
};

// The arguments a tool might send: extremes, the offsets around both ends of the text, the
// caret offset -2 and anything in between.
class HostileArguments {
public:
    // The whole run follows from this seed: the same seed, text and standard library draw the same
    // arguments in the same order.
    explicit HostileArguments(unsigned seed) : random(seed) {}

    // Draws from 0 to count - 1, which suits an array index; the count must be at least 1.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    int Offset(int length) {
        // The list is built afresh on each call, so its last entry costs a draw whether or not it
        // is picked. For an empty text several entries coincide: length - 1 is -1, and length and
        // length / 2 are both 0.
        const int candidates[] = {
            INT_MIN,    INT_MIN + 1, -3,         -2,         -1,          0,       1,
            length - 1, length,      length + 1, length / 2, INT_MAX - 1, INT_MAX, Within(length)};
        // There are 14 candidates and 18 picks: picks 14 to 17 lie past the list and draw another
        // offset from 0 to the length. Together with the list's last entry, 5 picks in 18 are such
        // random offsets.
        const int pick = Below(int(std::size(candidates)) + 4);
        // Most offsets fall within the text, where the answers are worth checking.
        return pick < int(std::size(candidates)) ? candidates[pick] : Within(length);
    }

    QAccessible::TextBoundaryType Boundary() {
        // Held as plain integers because some entries are no boundary type: NoBoundary is the last
        // one Qt defines, so NoBoundary + 1 is the first value past the end, and -1, 99 and the
        // two extremes lie further out.
        const int types[] = {QAccessible::CharBoundary,
                             QAccessible::WordBoundary,
                             QAccessible::SentenceBoundary,
                             QAccessible::ParagraphBoundary,
                             QAccessible::LineBoundary,
                             QAccessible::NoBoundary,
                             -1,
                             QAccessible::NoBoundary + 1,
                             99,
                             INT_MIN,
                             INT_MAX};
        return QAccessible::TextBoundaryType(types[Below(int(std::size(types)))]);
    }

    QString Text() {
        // Built once and kept, since the last text is long. The others are an empty text, a
        // letter, a surrogate pair, the first half of a pair alone, a combining mark with no
        // letter of its own, and the riel sign. The last is ten characters longer than a line edit
        // can hold, so even the roomiest field has to cut it.
        static const QString texts[] = {
            "",
            "X",
            "\U0001f4b5",
            QString(QChar(0xd83d)),
            "\u0301",
            "\u17db",
            Repeated("9", longestText + 10),
        };
        return texts[Below(int(std::size(texts)))];
    }

    QPoint Point(const QRect& around) {
        // Both coordinates are drawn separately from this one list, so a far x can meet a near y.
        // The offsets of up to 200 and 30 reach a little beyond the field, which the test makes
        // 180 by 24, so that points just outside its right and lower edges occur as well.
        const int coordinates[] = {
            INT_MIN, -1, 0, INT_MAX, around.left() + Within(200), around.top() + Within(30)};
        return {coordinates[Below(int(std::size(coordinates)))],
                coordinates[Below(int(std::size(coordinates)))]};
    }

private:
    // Unlike Below, this includes its upper bound: the length itself is the valid offset after the
    // last character. An empty text gives 0.
    int Within(int length) { return std::uniform_int_distribution<int>(0, length)(random); }

    // The one source of every draw. A draw added or removed anywhere shifts all the later ones, so
    // an old seed then no longer leads to the same calls.
    std::mt19937 random;
};

// Checks one answer of a boundary query against the text the interface reads: no piece, or
// a piece of the text that splits no surrogate pair. Returns what is wrong, or nothing.
QString PieceProblem(const QString& readable, const QString& piece, int start, int end) {
    // This is how a query refuses: no text and both offsets at -1. An empty piece with any other
    // offsets is an error.
    if (piece.isEmpty() && start == -1 && end == -1) {
        return {};
    }
    // The range is tested before the piece is compared, so mid never gets a wild length. In
    // "$1,733.33" the answer "1" at [1, 2) passes, but at [1, 3) it fails, because the text there
    // is "1,".
    if (!IsRange(start, end, int(readable.size())) || start == end ||
        piece != readable.mid(start, end - start)) {
        return QString("answered \"%1\" [%2, %3)").arg(piece).arg(start).arg(end);
    }
    // A piece can match the text exactly and still be wrong: in a letter followed by an emoji, [0,
    // 2) ends between the emoji's two halves.
    if (SplitsPair(readable, start) || SplitsPair(readable, end)) {
        return QString("split a surrogate pair: [%1, %2)").arg(start).arg(end);
    }
    return {};
}

// A text edit may leave the text as it was or make exactly the change it was asked for, cut
// to the field's longest text; an edit outside the text may only leave it as it was.
QString EditProblem(const QLineEdit& field, const FieldState& before, int start, int end,
                    const QString& inserted) {
    const QString after = field.text();
    // An unchanged text counts as a refusal, and a refusal is allowed for good ranges too. From
    // here on the text is known to have changed.
    if (after == before.text) {
        return {};
    }
    if (!IsRange(start, end, int(before.text.size()))) {
        return QString("changed the text to \"%1\"").arg(after.left(80));
    }
    // Replacing [1, 6) of "$1,733.33" by "X" must give "$X.33". The cut is made at the end of the
    // joined text, so a long insertion pushes the old tail out: too many nines put at the start of
    // a field of 255 must leave 255 nines. Deleting passes an empty insertion, and inserting
    // passes an empty range.
    const QString asked =
        (before.text.left(start) + inserted + before.text.mid(end)).left(field.maxLength());
    return after == asked ? QString() : QString("changed the text to \"%1\"").arg(after.left(80));
}

// The caret and the selection lie within the text, and the selection is what it says.
QString SanityProblem(const QLineEdit& field) {
    // Run after each call and again after each key, whatever the method was, so it relies on
    // nothing but the field itself.
    const QString text = field.text();
    const int length = int(text.size());
    if (length > field.maxLength()) {
        return QString("holds %1 characters").arg(length);
    }
    // The caret may stand at the length, after the last character; one position more is outside.
    if (field.cursorPosition() < 0 || field.cursorPosition() > length) {
        return QString("the caret at %1").arg(field.cursorPosition());
    }
    if (field.hasSelectedText()) {
        const int start = field.selectionStart();
        const QString selected = field.selectedText();
        // A selection holds at least one character, so unlike the caret it must start before the
        // length. The start is checked first, which keeps length - start from overflowing; only
        // then is the selected text compared with the text at that place.
        if (start < 0 || start >= length || selected.size() > length - start ||
            text.mid(start, selected.size()) != selected) {
            return QString("the selection at %1, \"%2\"").arg(start).arg(selected.left(80));
        }
    }
    return {};
}

// A key may take text away where the caret or the selection was, and insert at most the
// letter typed: nothing else.
QString KeyProblem(const QString& before, const QString& after, const QString& typed) {
    // Finds what was put in by stripping what both texts share at the start and then at the end.
    // From "1733" to "17x33" the shared start is "17" and the shared end "33", which leaves "x".
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    // The end may not reach back into the shared start, or a character would be counted twice:
    // from "aa" to "a" the start already takes the only letter left, so the end gets none.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const QString insertedPart = after.mid(prefix, after.size() - prefix - suffix);
    // Nothing inserted is fine even for a letter key, since a full field takes no more. For keys
    // whose typed text is empty, any insertion is a fault. How much was taken away is not checked.
    if (!insertedPart.isEmpty() && insertedPart != typed) {
        return QString("the key put \"%1\" into the text").arg(insertedPart.left(80));
    }
    return {};
}

// A key press together with the text it is expected to insert, which is empty for keys that only
// move, select or delete.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
};

// The shifted arrows make and grow selections, so that later calls and the delete keys meet a
// selected range as well as a bare caret. Only X adds text; the rest wear it down or move about in
// it.
const Key keys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, ""}, {Qt::Key_Delete, Qt::NoModifier, ""},
    {Qt::Key_X, Qt::NoModifier, "x"},        {Qt::Key_Home, Qt::NoModifier, ""},
    {Qt::Key_End, Qt::NoModifier, ""},       {Qt::Key_Left, Qt::ShiftModifier, ""},
    {Qt::Key_Right, Qt::ShiftModifier, ""},  {Qt::Key_Left, Qt::NoModifier, ""},
    {Qt::Key_Right, Qt::NoModifier, ""},
};

// One method called with hostile arguments: it returns what is wrong with the answer or
// with the field afterwards, or nothing. Methods that change nothing are also checked for
// leaving the field as it was.
struct Method {
    const char* name;
    // When false, the test itself compares the whole field before and after. When true, the
    // method's own function has to check what may not have changed, using the state it is given.
    bool changesField;
    // The state is the field as it was just before the call. The last argument is filled with the
    // call and its arguments as readable text, which the failure message shows.
    std::function<QString(QAccessibleInterface*, QLineEdit&, HostileArguments&, const FieldState&,
                          QString& call)>
        call;
};

QString Call(const char* name, int a) {
    return QString("%1(%2)").arg(name).arg(a);
}
QString Call(const char* name, int a, int b) {
    return QString("%1(%2, %3)").arg(name).arg(a).arg(b);
}

enum class Side { Before, At, After };

// Serves all three boundary queries, which differ only in the method called. The answer is checked
// for being a genuine piece of the text, not for being the right word or sentence, nor for lying
// on the asked side of the offset.
QString PieceQuery(QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
                   QString& call, Side side) {
    QAccessibleTextInterface* text = accessible->textInterface();
    const int offset = argue.Offset(int(field.text().size()));
    const QAccessible::TextBoundaryType type = argue.Boundary();
    // -9 is neither a refusal nor a valid offset, so a query that leaves either one unset is
    // caught by PieceProblem.
    int start = -9;
    int end = -9;
    QString piece;
    switch (side) {
    case Side::Before:
        call = Call("textBeforeOffset", offset, int(type));
        piece = text->textBeforeOffset(offset, type, &start, &end);
        break;
    case Side::At:
        call = Call("textAtOffset", offset, int(type));
        piece = text->textAtOffset(offset, type, &start, &end);
        break;
    case Side::After:
        call = Call("textAfterOffset", offset, int(type));
        piece = text->textAfterOffset(offset, type, &start, &end);
        break;
    }
    return PieceProblem(field.text(), piece, start, end);
}

const Method methods[] = {
    {"text", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState&, QString& call) {
         const int length = int(field.text().size());
         const int start = argue.Offset(length);
         const int end = argue.Offset(length);
         call = Call("text", start, end);
         const QString answer = accessible->textInterface()->text(start, end);
         const QString readable = field.text();
         const bool within = IsRange(start, end, int(readable.size()));
         // A good range must be answered exactly and any other with an empty text. In "$1,733.33",
         // (1, 4) must give "1,7" and the reversed (4, 1) nothing. Testing the range first also
         // keeps end - start from overflowing.
         if ((within && answer != readable.mid(start, end - start)) ||
             (!within && !answer.isEmpty())) {
             return QString("answered \"%1\"").arg(answer.left(80));
         }
         return QString();
     }},
    {"textBeforeOffset", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState&,
        QString& call) { return PieceQuery(accessible, field, argue, call, Side::Before); }},
    {"textAtOffset", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState&,
        QString& call) { return PieceQuery(accessible, field, argue, call, Side::At); }},
    {"textAfterOffset", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState&,
        QString& call) { return PieceQuery(accessible, field, argue, call, Side::After); }},
    {"characterRect", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState&, QString& call) {
         const int offset = argue.Offset(int(field.text().size()));
         call = Call("characterRect", offset);
         const QRect rect = accessible->textInterface()->characterRect(offset);
         // The offset after the last character has no character, so it must get the null rectangle
         // too. Where there is a character, any rectangle is accepted.
         const bool character = offset >= 0 && offset < field.text().size();
         return character || rect.isNull() ? QString()
                                           : QString("a rectangle where there is no character");
     }},
    {"attributes", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState&, QString& call) {
         const int length = int(field.text().size());
         const int offset = argue.Offset(length);
         call = Call("attributes", offset);
         int start = -9;
         int end = -9;
         // The attribute text it returns is not looked at, only the run it claims to cover.
         accessible->textInterface()->attributes(offset, &start, &end);
         // Both at -1 mean no run; anything else has to be a range in the text, which may be
         // empty.
         const bool none = start == -1 && end == -1;
         return none || IsRange(start, end, length) ? QString()
                                                    : QString("a run [%1, %2)").arg(start).arg(end);
     }},
    {"offsetAtPoint", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState&, QString& call) {
         // The points are laid round the field's place on the screen, because offsetAtPoint takes
         // screen coordinates.
         const QPoint point = argue.Point(accessible->rect());
         call = Call("offsetAtPoint", point.x(), point.y());
         const int offset = accessible->textInterface()->offsetAtPoint(point);
         // -1 stands for no offset at that point, and the length for the place after the last
         // character; both are good answers.
         return offset >= -1 && offset <= field.text().size() ? QString()
                                                              : Call("answered", offset);
     }},
    {"selection", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState&, QString& call) {
         // A line edit has at most one selection, so 0 is its only real index. Passing 1 as the
         // length makes 0 and 1 common among the extremes.
         const int index = argue.Offset(1);
         call = Call("selection", index);
         int start = -9;
         int end = -9;
         accessible->textInterface()->selection(index, &start, &end);
         // Both 0, 0 and -1, -1 pass as no selection.
         const bool none = start == end && start <= 0;
         return none || IsRange(start, end, int(field.text().size()))
                    ? QString()
                    : QString("a selection [%1, %2)").arg(start).arg(end);
     }},
    {"counts", false,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments&, const FieldState&,
        QString& call) {
         call = "characterCount, cursorPosition, selectionCount";
         QAccessibleTextInterface* text = accessible->textInterface();
         // These take no arguments, so the answers are compared with what the widget itself
         // reports at that moment.
         const bool sane = text->characterCount() == field.text().size() &&
                           text->cursorPosition() == field.cursorPosition() &&
                           text->selectionCount() == (field.hasSelectedText() ? 1 : 0);
         return sane ? QString() : QString("counts that disagree with the field");
     }},
    {"setCursorPosition", true,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState& before, QString& call) {
         const int offset = argue.Offset(int(field.text().size()));
         call = Call("setCursorPosition", offset);
         accessible->textInterface()->setCursorPosition(offset);
         if (field.text() != before.text) {
             return QString("changed the text");
         }
         const bool within = offset >= 0 && offset <= field.text().size();
         // An offset outside the text must leave the caret and selection alone. For one inside,
         // where the caret comes to rest is not compared with the offset; SanityProblem only makes
         // sure it is within the text.
         return within || FieldState(field) == before ? QString()
                                                      : QString("moved the caret or selection");
     }},
    {"setSelection", true,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState& before, QString& call) {
         const int length = int(field.text().size());
         // Three times in four the index is 0, so that many calls get past it and their start and
         // end are put to use.
         const int index = argue.Below(4) == 0 ? argue.Offset(1) : 0;
         const int start = argue.Offset(length);
         const int end = argue.Offset(length);
         call = QString("setSelection(%1, %2, %3)").arg(index).arg(start).arg(end);
         // Half of the calls go to addSelection, which takes the same range but no index; the
         // description is replaced to match.
         if (argue.Below(2) == 0) {
             call = Call("addSelection", start, end);
             accessible->textInterface()->addSelection(start, end);
         } else {
             accessible->textInterface()->setSelection(index, start, end);
         }
         if (field.text() != before.text) {
             return QString("changed the text");
         }
         // Only the range decides: outside the text nothing may move, inside it the selection may
         // be made or refused.
         return IsRange(start, end, length) || FieldState(field) == before
                    ? QString()
                    : QString("moved the caret or selection");
     }},
    {"removeSelection", true,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState& before, QString& call) {
         const int index = argue.Offset(1);
         call = Call("removeSelection", index);
         accessible->textInterface()->removeSelection(index);
         // The caret and selection may change here whatever the index, but the text may not.
         return field.text() == before.text ? QString() : QString("changed the text");
     }},
    {"scrollToSubstring", true,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState& before, QString& call) {
         const int length = int(field.text().size());
         const int start = argue.Offset(length);
         const int end = argue.Offset(length);
         call = Call("scrollToSubstring", start, end);
         accessible->textInterface()->scrollToSubstring(start, end);
         // Scrolling is allowed to move the caret or the selection, so only the text is held
         // fixed.
         return field.text() == before.text ? QString() : QString("changed the text");
     }},
    {"deleteText", true,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState& before, QString& call) {
         const int length = int(field.text().size());
         const int start = argue.Offset(length);
         const int end = argue.Offset(length);
         call = Call("deleteText", start, end);
         accessible->editableTextInterface()->deleteText(start, end);
         return EditProblem(field, before, start, end, QString());
     }},
    {"insertText", true,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState& before, QString& call) {
         const int offset = argue.Offset(int(field.text().size()));
         const QString inserted = argue.Text();
         // Gives the size and not the text, which can run to 32777 characters.
         call = QString("insertText(%1, %2 characters)").arg(offset).arg(inserted.size());
         accessible->editableTextInterface()->insertText(offset, inserted);
         // An insertion is a change of the empty range at the offset: at the length it appends,
         // and one further it must do nothing.
         return EditProblem(field, before, offset, offset, inserted);
     }},
    {"replaceText", true,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState& before, QString& call) {
         const int length = int(field.text().size());
         const int start = argue.Offset(length);
         const int end = argue.Offset(length);
         const QString inserted = argue.Text();
         call =
             QString("replaceText(%1, %2, %3 characters)").arg(start).arg(end).arg(inserted.size());
         accessible->editableTextInterface()->replaceText(start, end, inserted);
         // The range is judged against the text as it was before the call, since afterwards its
         // length may differ.
         return EditProblem(field, before, start, end, inserted);
     }},
    {"setText", true,
     [](QAccessibleInterface* accessible, QLineEdit& field, HostileArguments& argue,
        const FieldState& before, QString& call) {
         const QString value = argue.Text();
         call = QString("setText(Value, %1 characters)").arg(value.size());
         accessible->setText(QAccessible::Value, value);
         const QString after = field.text();
         // The value replaces everything or nothing; a value too long for the field must be cut at
         // its end to the field's limit.
         return after == before.text || after == value.left(field.maxLength())
                    ? QString()
                    : QString("changed the text to \"%1\"").arg(after.left(80));
     }},
};

// Without the variable every run uses the same fixed number, so a failure comes back on the next
// run. A value that does not begin with a number reads as 0, which is a seed like any other.
unsigned Seed() {
    const char* seed = std::getenv("PAYTROVE_HOSTILE_SEED");
    return seed != nullptr ? unsigned(std::strtoul(seed, nullptr, 10)) : 20261215u;
}

} // namespace

// One test function, run once for each row of texts; each round makes one drawn call and, if that
// went well, presses one drawn key.
class HostileToolTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first row, so that the interfaces are in place before any field is
    // asked for its own.
    void initTestCase() { InstallAccessibleInterfaces(); }

    void everyMethodWithHostileArguments_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        // How many rounds a row runs, each being one method call and one key.
        QTest::addColumn<int>("calls");
        QTest::newRow("empty") << "" << 255 << 2000;
        QTest::newRow("an amount") << "$1,733.33" << 255 << 3000;
        QTest::newRow("a banknote and Thai")
            << "$1.00 \U0001f4b5 \u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35" << 255 << 3000;
        QTest::newRow("Khmer riel") << "1.733,33\u17db \u1796\u17d2\u179a\u17c7" << 255 << 2000;
        QTest::newRow("combining marks and an emoji sequence")
            << "e\u0301\u0302 \U0001f469\u200d\U0001f469\u200d\U0001f467 \U0001d7cf\U0001d7ce"
            << 255 << 3000;
        QTest::newRow("a lone surrogate") << QString("a") + QChar(0xd800) + "b" << 255 << 1000;
        // Filled exactly to its limit, so an insertion at once has to push something out.
        QTest::newRow("the period fields' longest entry")
            << Repeated("Pay \u0e3f1,733.33 a month. ", 255) << 255 << 2000;
        // The field's limit is raised to the text's length, or most of the text would be cut off
        // at the start. Every round copies and compares the whole text several times, hence the
        // far fewer calls.
        QTest::newRow("the longest text, with combining marks")
            << Repeated("a\u0301", longestText) << longestText << 60;
    }

    void everyMethodWithHostileArguments() {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(int, calls);
        // Each row has its own window, which owns the field and takes it along when the function
        // ends, also when a failure leaves it early.
        QWidget window;
        auto* field = new QLineEdit(&window);
        field->setGeometry(10, 10, 180, 24);
        field->setMaxLength(maxLength);
        field->setText(text);
        window.resize(200, 44);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        // Qt keeps and frees this interface together with the field, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        // The methods use both interfaces without checking them, so a missing one has to end the
        // row here.
        QVERIFY(accessible->textInterface() != nullptr);
        QVERIFY(accessible->editableTextInterface() != nullptr);

        // Each text has its own sequence of calls, the same in every run.
        const unsigned seed = Seed() + unsigned(qHash(QString(QTest::currentDataTag())));
        HostileArguments argue(seed);
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < calls; ++round) {
            // Now and then the field starts again from its text, so that the calls see it
            // whole as well as worn down by the keys.
            if (argue.Below(16) == 0) {
                // This also puts the caret at the end and drops the selection. It happens about
                // once in 16 rounds.
                field->setText(text);
            }
            const Method& method = methods[argue.Below(int(std::size(methods)))];
            // Taken after a possible fresh start, so that the reset is not blamed on the call.
            const FieldState before(*field);
            QString call;
            QString problem = method.call(accessible, *field, argue, before, call);
            // The checks run from the particular to the general, and each runs only if none before
            // it found anything, so the first problem is the one reported.
            if (problem.isEmpty() && !method.changesField && !(FieldState(*field) == before)) {
                problem = "changed the field";
            }
            if (problem.isEmpty()) {
                problem = SanityProblem(*field);
            }
            const Key& key = keys[argue.Below(int(std::size(keys)))];
            if (problem.isEmpty()) {
                // Read again here, because the call may rightly have changed the text since the
                // earlier state was taken.
                const QString beforeKey = field->text();
                QTest::keyClick(field, key.key, key.modifiers);
                problem = KeyProblem(beforeKey, field->text(), key.typed);
                if (problem.isEmpty()) {
                    problem = SanityProblem(*field);
                }
                if (!problem.isEmpty()) {
                    problem = QString("then key %1: %2").arg(int(key.key)).arg(problem);
                }
            }
            if (!problem.isEmpty()) {
                // Ends this row at its first problem, since later calls would start from a field
                // already in a bad state; the other rows still run.
                QFAIL(qPrintable(
                    QString("seed %1, call %2, %3: %4").arg(seed).arg(round).arg(call, problem)));
            }
        }
        qInfo("%d calls, each followed by a key, in %lld ms", calls,
              static_cast<long long>(clock.elapsed()));
    }
};

// Qt's own main is enough here: the test makes a bare line edit and none of the program's windows,
// and it installs the interfaces itself.
QTEST_MAIN(HostileToolTest)

#include "HostileToolTest.moc"

/*
 * Checks what the controls of two windows answer through Qt's accessibility interfaces: pieces of
 * text around an offset, attribute runs, caret moves, edits and announcements. A text goes into a
 * control, Ask turns one boundary query into an Answer with the watchdog running around the call,
 * and the Answer is held against the text or an expected piece. Other tests send offsets outside
 * the text, press word keys, and compare a line edit behind this program's interface with one
 * behind Qt's own. Sweep and CompareInterfaces only record a failure and return, so their callers
 * look at QTest::currentTestFailed() before they go on.
 */
#include "UiTestMain.h"
#include "UiTestSupport.h"

#include "AboutWindow.h"
#include "Accessibility.h"
#include "CalculatorWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Fails the run when one accessibility query does not return in time. A hung query cannot
// be interrupted on the thread that runs it, and running each query in a forked child
// would cost a process per query (tens of thousands) and share one X connection between
// parent and children under Xvfb. So the queries run on the test's own thread and this
// watchdog thread, which only waits, names the query that hangs and ends the program:
// the test run fails at once with that message instead of waiting for its time-out.
class QueryWatchdog {
public:
    // The thread starts running Watch() inside this initializer list, so everything Watch() reads
    // has to be constructed by then. The declaration order of the members sees to that, not the
    // order written here.
    explicit QueryWatchdog(std::chrono::seconds queryLimit)
        : limit(queryLimit), watcher([this] { Watch(); }) {}

    // The lock is given up before join(): Watch() needs the mutex to come back from its wait, so
    // joining with it held would block for ever. Setting the flag under the lock means Watch()
    // sees it either at its loop test or after the wake-up.
    ~QueryWatchdog() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        watcher.join();
    }

    // Names what is being asked: the control and its text.
    void SetSubject(const QString& name) {
        // The text is copied to a std::string here, once for a whole series of queries, so the
        // watcher thread can print it without touching the caller's QString.
        std::lock_guard lock(mutex);
        subject = name.toStdString();
    }

    // What is asked, by names that last as long as the program.
    void Begin(const char* what, const char* where, int offset) {
        // There is room for one query at a time: a second Begin() before End() would overwrite the
        // first. The start time is taken anew here, so the limit applies to a single query and not
        // to a test.
        std::lock_guard lock(mutex);
        currentWhat = what;
        currentWhere = where;
        currentOffset = offset;
        started = std::chrono::steady_clock::now();
        busy = true;
    }

    // Only the flag is cleared; the names stay until the next Begin(). Time spent between queries,
    // such as waiting for a window to appear, therefore does not count.
    void End() {
        std::lock_guard lock(mutex);
        busy = false;
    }

private:
    // Holds the mutex except while it waits, so the names and the start time cannot change between
    // the check and the message. The stuck thread does not hold the mutex either, because Begin()
    // gives it up before the query starts.
    void Watch() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            // Begin() does not wake this thread, so it looks again every 200 ms: with a limit of
            // 20 s a hang is reported after about 20.2 s at the latest. An early wake-up does no
            // harm, as both conditions are tested afresh.
            wake.wait_for(lock, std::chrono::milliseconds(200));
            if (busy && std::chrono::steady_clock::now() - started > limit) {
                std::fprintf(stderr,
                             "FAIL!  : an accessibility query never returned in %lld s: %s, %s %s "
                             "offset %d\n",
                             static_cast<long long>(limit.count()), subject.c_str(), currentWhat,
                             currentWhere, currentOffset);
                // Flushed by hand because _Exit() need not write out stdio buffers. An ordinary
                // exit() would destroy the static watchdog from this very thread, which would then
                // wait for itself.
                std::fflush(stderr);
                // Not abort(): Qt Test would then try to take a stack trace of the stuck
                // thread, which can itself take minutes.
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    // Read by the watcher without need of the lock, since it is set before the thread starts and
    // does not change.
    const std::chrono::seconds limit;
    // Guards all the fields below that change after construction, from stopping to started; both
    // threads take it before they touch them.
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool busy = false;
    std::string subject;
    const char* currentWhat = "";
    const char* currentWhere = "";
    int currentOffset = 0;
    // A steady clock, so that setting the system time during a run can neither trip the limit nor
    // put it off.
    std::chrono::steady_clock::time_point started;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // uses the mutex, the condition variable and the flags as soon as it runs.
    std::thread watcher;
};

// Every query of these tests runs under the one watchdog, which lasts until the program ends.
QueryWatchdog& Watchdog() {
    // Built at the first call, which also starts the thread, and destroyed at normal program exit,
    // where the destructor stops and joins it. The 20 seconds are the limit for one query.
    static QueryWatchdog watchdog(std::chrono::seconds(20));
    return watchdog;
}

// The boundary types the sweep goes through. A type that is added here also needs a name in
// BoundaryName().
const QAccessible::TextBoundaryType boundaryTypes[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

// Returns string literals because the watchdog keeps only the pointer. The "?" after the switch is
// reached by the row that asks for boundary 99, which is none of the named types.
const char* BoundaryName(QAccessible::TextBoundaryType type) {
    switch (type) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "none";
    }
    return "?";
}

// Picks which of the three text queries Ask() makes. In the data table a side travels as an int
// and is cast back in the test.
enum class Side { Before, At, After };
const Side sides[] = {Side::Before, Side::At, Side::After};

const char* SideName(Side side) {
    return side == Side::Before ? "before" : side == Side::At ? "at" : "after";
}

// One reply to a boundary query: the piece of text and its half-open range in UTF-16 code units,
// so "$" at the front of "$400.00" is [0, 1).
struct Answer {
    QString text;
    // The range starts at -9 so that a query which writes nothing can be told from one that says
    // there is no piece, which is -1 for both ends. An untouched -9 fails none() as well as the
    // range check in Sweep().
    int start = -9;
    int end = -9;

    bool operator==(const Answer&) const = default;
    bool none() const { return text.isEmpty() && start == -1 && end == -1; }
};

// Tests compare these strings rather than the Answers themselves, so a failed QCOMPARE prints the
// piece and its range, for example "$" [0, 1).
QString Show(const Answer& answer) {
    return QString("\"%1\" [%2, %3)").arg(answer.text).arg(answer.start).arg(answer.end);
}

// A text the windows may show: amounts in several currency layouts, brackets, messages,
// blanks, an empty field and an entry at the 255-character limit of the period fields.
QStringList Texts() {
    // The phrase has 23 characters, so 11 rounds give 253 and the twelfth 276; cutting at 255
    // leaves an entry that ends inside a word, with "Pa".
    QString longEntry;
    while (longEntry.size() < 255) {
        longEntry += "Pay $1,733.33 a month. ";
    }
    longEntry.truncate(255);
    return {
        "",
        " ",
        "   ",
        "$400.00",
        "$1,733.33",
        "1.733,33 \u20ac",
        "(5,00 z\u0142)",
        "($5.00)",
        "-$5.00",
        " 5",
        "10",
        "15",
        "15%",
        "1\u00a0234,56 \u20bd",
        "12\u202f345,67\u00a0\u20ac",
        "\U0001d7cf\U0001d7ce \U0001f4b5",
        "Salary data isn't valid.",
        "15% is not a valid entry. Try 15.",
        longEntry,
    };
}

// Puts a text into a control of the kind the windows use; false for any other kind.
bool SetControlText(QWidget* control, const QString& text) {
    if (auto* lineEdit = qobject_cast<QLineEdit*>(control)) {
        lineEdit->setText(text);
    } else if (auto* plainText = qobject_cast<QPlainTextEdit*>(control)) {
        plainText->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else {
        // The sweep turns this false into a failure that names the control, so a new kind of text
        // control in a window needs a branch of its own here.
        return false;
    }
    return true;
}

// Every control of both windows, the windows themselves first.
QList<QWidget*> AllControls() {
    // findChildren() searches the whole tree below a window but leaves out the window itself,
    // hence the two in the initial list.
    QList<QWidget*> controls{MainForm, AboutBox};
    controls += MainForm->findChildren<QWidget*>();
    controls += AboutBox->findChildren<QWidget*>();
    return controls;
}

// Qt's text edits warn on stderr about some offsets they are asked for; the sweep asks for
// every offset, and the warnings would drown the log.
QtMessageHandler previousHandler = nullptr;
// Holds back only messages with this one prefix and hands the others to the handler that was in
// place before, so other warnings still reach the test log. previousHandler has to be set while
// this one is installed.
void DropCursorWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith("QTextCursor::setPosition")) {
        previousHandler(type, context, text);
    }
}

// Counts the times a widget is shown.
struct ShowCounter : QObject {
    int count = 0;
    // Returns false so that the widget still gets the event; the filter only listens.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++count;
        }
        return false;
    }
};

} // namespace

class AccessibleTextTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and before each row of its data, so texts and
    // carets left by one row are not what the next one builds on.
    void init() { RestartForms(); }

    // Runs Sweep() for each text on each control that has a text interface, then checks that those
    // controls are the expected ones. Without that last check a control that lost its text
    // interface would be skipped unnoticed.
    void everyBoundaryQueryOnEveryControlAnswers() {
        AboutBox->ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        // The handler stands only around the sweep. The loops below leave by break when a sweep
        // fails, so that the old handler is put back before the summary is written.
        previousHandler = qInstallMessageHandler(DropCursorWarnings);
        QElapsedTimer clock;
        clock.start();
        long long queries = 0;
        QStringList withText;
        const QStringList texts = Texts();
        for (QWidget* control : AllControls()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            // Controls without a text interface have no offsets to ask about.
            if (accessible->textInterface() == nullptr) {
                continue;
            }
            withText << control->objectName();
            // A trial with an empty text, to find out whether SetControlText() knows this kind of
            // control. The answer depends on the kind alone, so the loop below need not check it
            // again.
            QVERIFY2(SetControlText(control, QString()), qPrintable(control->objectName()));
            for (const QString& text : texts) {
                SetControlText(control, text);
                queries += Sweep(control);
                // A failure recorded inside Sweep() does not stop this function by itself, so it
                // has to be looked for after each call, and again in the outer loop.
                if (QTest::currentTestFailed()) {
                    break;
                }
            }
            if (QTest::currentTestFailed()) {
                break;
            }
        }
        qInstallMessageHandler(previousHandler);
        const qint64 elapsed = clock.elapsed();
        qInfo("%lld text queries on %lld controls over %lld texts in %lld ms", queries,
              static_cast<long long>(withText.size()), static_cast<long long>(texts.size()),
              static_cast<long long>(elapsed));
        // After a failure the loops ended early and the list of names is incomplete; comparing it
        // would only add a second, misleading message. Sorting makes the comparison independent of
        // the order in which the controls were found.
        if (!QTest::currentTestFailed()) {
            withText.sort();
            QCOMPARE(withText,
                     QStringList({"Dly", "Hrly", "Memo1", "Mnthly", "Tax", "Wkly", "Yrly"}));
        }
    }

    // A row gives a text, a question and the expected piece with its range; an empty piece with -1
    // and -1 means that there is none. Offsets count from 0, and the offset equal to the length is
    // a valid question.
    void wordsAndSentencesOfAmounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const int word = QAccessible::WordBoundary;
        const int character = QAccessible::CharBoundary;
        const int sentence = QAccessible::SentenceBoundary;
        const int line = QAccessible::LineBoundary;
        const int before = int(Side::Before);
        const int at = int(Side::At);
        const int after = int(Side::After);
        // "$400.00" falls into two words, "$" at [0, 1) and "400.00" at [1, 7). Offset 7 is the
        // end of the text and still belongs to the last word, so the word before it is the sign.
        QTest::newRow("the sign before the amount")
            << "$400.00" << word << at << 0 << "$" << 0 << 1;
        QTest::newRow("the amount at its end")
            << "$400.00" << word << at << 7 << "400.00" << 1 << 7;
        QTest::newRow("the sign before the end")
            << "$400.00" << word << before << 7 << "$" << 0 << 1;
        QTest::newRow("the amount after the sign")
            << "$400.00" << word << after << 0 << "400.00" << 1 << 7;
        // Offset 3 lies inside "400.00", which reaches the end of the text, so there is no word
        // after it.
        QTest::newRow("nothing after the last word")
            << "$400.00" << word << after << 3 << "" << -1 << -1;
        QTest::newRow("grouped digits are one word")
            << "$1,733.33" << word << at << 4 << "1,733.33" << 1 << 9;
        QTest::newRow("a sign after the amount")
            << "1.733,33 \u20ac" << word << at << 9 << "\u20ac" << 9 << 10;
        // A blank between words is a piece of its own: the text splits into [0, 8), [8, 9) and [9,
        // 10), so what comes before offset 9 is the blank and not the amount.
        QTest::newRow("the space between")
            << "1.733,33 \u20ac" << word << before << 9 << " " << 8 << 9;
        QTest::newRow("inside brackets") << "(5,00 z\u0142)" << word << at << 1 << "5,00" << 1 << 5;
        QTest::newRow("the closing bracket")
            << "(5,00 z\u0142)" << word << at << 9 << ")" << 8 << 9;
        QTest::newRow("a leading blank") << " 5" << word << at << 0 << " " << 0 << 1;
        QTest::newRow("the bracket at its end") << "10" << word << at << 2 << "10" << 0 << 2;
        // Blanks in a row form one piece, here [0, 3), and not one for each blank.
        QTest::newRow("a blank field") << "   " << word << at << 1 << "   " << 0 << 3;
        QTest::newRow("an empty field") << "" << word << at << 0 << "" << -1 << -1;
        // Characters differ from words at the end of the text: no character starts at offset 6, so
        // the answer is none, while a word query there gives the last word. The character before
        // offset 6 is still the "0" at [5, 6).
        QTest::newRow("no character at the end")
            << "-$5.00" << character << at << 6 << "" << -1 << -1;
        QTest::newRow("the last character")
            << "-$5.00" << character << before << 6 << "0" << 5 << 6;
        // Each of these digits takes two code units. Offset 1 is the second half of the first
        // digit, and the answer must be the whole digit [0, 2), not half of it.
        QTest::newRow("a character beyond one code unit")
            << "\U0001d7cf\U0001d7ce" << character << at << 1 << "\U0001d7cf" << 0 << 2;
        // A sentence keeps the blank that follows it: 25 characters and the blank make [0, 26),
        // and the second sentence runs from 26 to 33. The pieces thus cover the text without a
        // gap.
        QTest::newRow("the first sentence") << "15% is not a valid entry. Try 15." << sentence << at
                                            << 3 << "15% is not a valid entry. " << 0 << 26;
        QTest::newRow("the second sentence") << "15% is not a valid entry. Try 15." << sentence
                                             << after << 0 << "Try 15." << 26 << 33;
        // Qt 6.4 takes each half of a surrogate pair for a character in a text with Thai.
        QTest::newRow("a banknote before Thai")
            << "$1.00 \U0001f4b5 \u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35" << character << at << 7
            << "\U0001f4b5" << 6 << 8;
        QTest::newRow("no such boundary") << "$400.00" << 99 << at << 1 << "" << -1 << -1;
        QTest::newRow("the line at its end") << "$400.00" << line << at << 7 << "$400.00" << 0 << 7;
        QTest::newRow("nothing beyond the end") << "$400.00" << line << at << 8 << "" << -1 << -1;
    }

    void wordsAndSentencesOfAmounts() {
        QFETCH(QString, text);
        QFETCH(int, boundary);
        QFETCH(int, side);
        QFETCH(int, offset);
        QFETCH(QString, piece);
        QFETCH(int, start);
        QFETCH(int, end);
        MainForm->Hrly->setText(text);
        Watchdog().SetSubject(QString("Hrly, text \"%1\"").arg(text));
        QAccessibleTextInterface* accessible =
            QAccessible::queryAccessibleInterface(MainForm->Hrly)->textInterface();
        // The table holds plain ints for the side and the boundary, so they are turned back into
        // their enum types here.
        const Answer answer =
            Ask(accessible, Side(side), QAccessible::TextBoundaryType(boundary), offset);
        QCOMPARE(Show(answer), Show({piece, start, end}));
    }

    // The answer to offset -2 must follow the caret: with the caret at 0 it is the sign, with the
    // caret at 9, the end of the text, the last word [1, 9). The sweep starts at offset -1, so
    // this case is tested only here.
    void theCaretOffsetAsksAtTheCaret() {
        MainForm->Hrly->setText("$1,733.33");
        MainForm->Hrly->setCursorPosition(0);
        Watchdog().SetSubject("Hrly at its caret");
        QAccessibleTextInterface* accessible =
            QAccessible::queryAccessibleInterface(MainForm->Hrly)->textInterface();
        QCOMPARE(Show(Ask(accessible, Side::At, QAccessible::WordBoundary, -2)), Show({"$", 0, 1}));
        MainForm->Hrly->setCursorPosition(9);
        QCOMPARE(Show(Ask(accessible, Side::At, QAccessible::WordBoundary, -2)),
                 Show({"1,733.33", 1, 9}));
    }

    // Offsets that an assistive tool sends from another process are refused where they fall
    // outside the text or run backwards: the daily field keeps its text, and its caret stays
    // where a key can use it.
    void offsetsOutsideTheTextAreRefused() {
        using Change = std::function<void(QAccessibleInterface*)>;
        // Each entry pairs a call with the text printed when it fails. For the six letters used
        // below there are ranges that run backwards (4 to 2), offsets just past the end (7, 10)
        // and extremes such as INT_MIN and INT_MAX, where working out a length as end minus start
        // could overflow an int.
        const struct {
            const char* what;
            Change change;
        } changes[] = {
            {"setSelection(0, 1, INT_MIN)",
             [](QAccessibleInterface* i) { i->textInterface()->setSelection(0, 1, INT_MIN); }},
            {"addSelection(INT_MAX, 2)",
             [](QAccessibleInterface* i) { i->textInterface()->addSelection(INT_MAX, 2); }},
            {"setSelection(0, 4, 2)",
             [](QAccessibleInterface* i) { i->textInterface()->setSelection(0, 4, 2); }},
            {"setCursorPosition(-1)",
             [](QAccessibleInterface* i) { i->textInterface()->setCursorPosition(-1); }},
            {"scrollToSubstring(7, 8)",
             [](QAccessibleInterface* i) { i->textInterface()->scrollToSubstring(7, 8); }},
            {"replaceText(0, -50, X)",
             [](QAccessibleInterface* i) { i->editableTextInterface()->replaceText(0, -50, "X"); }},
            {"replaceText(0, -100000000, X)",
             [](QAccessibleInterface* i) {
                 i->editableTextInterface()->replaceText(0, -100000000, "X");
             }},
            {"insertText(10, X)",
             [](QAccessibleInterface* i) { i->editableTextInterface()->insertText(10, "X"); }},
            {"insertText(INT_MAX, X)",
             [](QAccessibleInterface* i) { i->editableTextInterface()->insertText(INT_MAX, "X"); }},
            {"deleteText(-3, -1)",
             [](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(-3, -1); }},
            {"deleteText(INT_MIN, 1)",
             [](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(INT_MIN, 1); }},
        };
        QAccessibleInterface* daily = QAccessible::queryAccessibleInterface(MainForm->Dly);
        for (const auto& [what, change] : changes) {
            // The text and the caret are set again for each call, because the Backspace below
            // removes a letter.
            MainForm->Dly->setText("abcdef");
            MainForm->Dly->setCursorPosition(3);
            change(daily);
            QVERIFY2(MainForm->Dly->text() == "abcdef", what);
            QVERIFY2(MainForm->Dly->cursorPosition() == 3, what);
            // A real key shows that the line edit itself is sound and not only what it reports.
            // With the caret at 3 it deletes the "c"; had a call left a selection behind,
            // Backspace would have deleted that instead.
            QTest::keyClick(MainForm->Dly, Qt::Key_Backspace);
            QVERIFY2(MainForm->Dly->text() == "abdef", what);
        }
        QAccessibleTextInterface* text = daily->textInterface();
        // Reading is refused as well: text(-1, 2) gives an empty string and not the part that lies
        // inside, and a character outside the text has a null rectangle.
        QCOMPARE(text->text(INT_MIN, INT_MAX), QString());
        QCOMPARE(text->text(-1, 2), QString());
        QCOMPARE(text->characterRect(INT_MAX), QRect());
        QCOMPARE(text->characterRect(-1), QRect());
    }

    // The caret's word steps land where the words reported to assistive technology begin,
    // past any blanks, or at either end.
    void wordStepsGoFromWordToWord() {
        for (const QString& text : Texts()) {
            MainForm->Hrly->setText(text);
            QAccessibleTextInterface* accessible =
                QAccessible::queryAccessibleInterface(MainForm->Hrly)->textInterface();
            QList<int> starts;
            const int length = int(text.size());
            for (int offset = 0; offset < length;) {
                int start = -1;
                int end = -1;
                const QString word =
                    accessible->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
                // A blank piece is no place for the caret to stop, so its start is not collected.
                if (!word.trimmed().isEmpty()) {
                    starts << start;
                }
                // A piece that does not reach past the offset would keep this loop running for
                // ever, so it fails the test instead.
                QVERIFY2(end > offset, qPrintable(text));
                offset = end;
            }
            // Presses Ctrl with an arrow key until the caret stays where it is and returns the
            // places where it stopped. The last press, which moves nothing, is not recorded.
            const auto walk = [&](Qt::Key key, int from) {
                MainForm->Hrly->setCursorPosition(from);
                QList<int> stops;
                for (int caret = from;;) {
                    QTest::keyClick(MainForm->Hrly, key, Qt::ControlModifier);
                    if (MainForm->Hrly->cursorPosition() == caret) {
                        return stops;
                    }
                    caret = MainForm->Hrly->cursorPosition();
                    stops << caret;
                }
            };
            // Forward: each word's start after the caret, then the end; backward: each start
            // before the caret, then 0. An empty text has no steps.
            QList<int> forward = starts;
            // The walk begins at 0, so 0 is not a stop on the way forward.
            forward.removeAll(0);
            forward << length;
            QList<int> backward(starts.rbegin(), starts.rend());
            // Zero is taken out and then added once, because the walk ends there whether or not a
            // word starts there. In " 5" the only word starts at 1, and the way back from 2 is 1,
            // then 0.
            backward.removeAll(0);
            backward << 0;
            // In an empty text the caret cannot move, while both lists hold a 0 at this point.
            if (length == 0) {
                forward.clear();
                backward.clear();
            }
            QCOMPARE(walk(Qt::Key_Right, 0), forward);
            QCOMPARE(walk(Qt::Key_Left, length), backward);
        }
    }

    // A row gives the text, the caret, one key press with its modifiers, and the text and the
    // selection expected afterwards. The keys and modifiers are stored as ints and cast back in
    // the test.
    void wordKeysSelectAndDeleteWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("selected");
        const int control = int(Qt::ControlModifier);
        const int controlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("select the sign")
            << "$17.50" << 0 << int(Qt::Key_Right) << controlShift << "$17.50"
            << "$";
        QTest::newRow("select the amount")
            << "$17.50" << 1 << int(Qt::Key_Right) << controlShift << "$17.50"
            << "17.50";
        // One step back from offset 9 passes the blank and the amount together and stops at 0, so
        // the selection includes the blank. Ctrl+Backspace from the same place, in the last row,
        // removes the same nine characters.
        QTest::newRow("select back to the amount")
            << "1.733,33 \u20ac" << 9 << int(Qt::Key_Left) << controlShift << "1.733,33 \u20ac"
            << "1.733,33 ";
        QTest::newRow("delete the amount") << "$17.50" << 1 << int(Qt::Key_Delete) << control << "$"
                                           << "";
        QTest::newRow("delete back over the amount and the blank")
            << "1.733,33 \u20ac" << 9 << int(Qt::Key_Backspace) << control << "\u20ac"
            << "";
    }

    void wordKeysSelectAndDeleteWords() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, result);
        QFETCH(QString, selected);
        MainForm->Hrly->setText(text);
        MainForm->Hrly->setCursorPosition(caret);
        QTest::keyClick(MainForm->Hrly, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(MainForm->Hrly->text(), result);
        QCOMPARE(MainForm->Hrly->selectedText(), selected);
    }

    // "15" has one attribute run, [0, 2), for offsets 0 and 1 and also for 2, the end of the text.
    // Offset 3 lies beyond it and gives -1 for both ends.
    void textAttributesRunOverTheWholeText() {
        MainForm->Tax->setText("15");
        QAccessibleTextInterface* accessible =
            QAccessible::queryAccessibleInterface(MainForm->Tax)->textInterface();
        for (int offset : {0, 1, 2}) {
            int start = -9;
            int end = -9;
            accessible->attributes(offset, &start, &end);
            QCOMPARE(QPair(start, end), QPair(0, 2));
        }
        int start = -9;
        int end = -9;
        accessible->attributes(3, &start, &end);
        QCOMPARE(QPair(start, end), QPair(-1, -1));
    }

    void resultsAreAnnouncedAsNotifications() {
        auto* announcer = MainForm->findChild<QWidget*>("Announcer");
        QVERIFY(announcer != nullptr);
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(notice->role(), QAccessible::Notification);
        // Hidden before there is a result, so that the counts below start from a hidden widget.
        QVERIFY(!announcer->isVisible());
        ShowCounter shows;
        announcer->installEventFilter(&shows);
        // Enters a value as a user would: click into the field, select all so that typing replaces
        // the old text, then leave with Tab.
        const auto leaveWith = [](QLineEdit* field, const char* text) {
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        };
        // The expected amounts fit together as 10 x 8 = 80 a day, x 5 = 400 a week, x 52 = 20,800
        // a year, and a twelfth of that, 1,733.33, a month.
        leaveWith(MainForm->Hrly, "10");
        QCOMPARE(notice->text(QAccessible::Name),
                 QString("Gross Income: hourly $10.00, daily $80.00, weekly $400.00, monthly "
                         "$1,733.33, yearly $20,800.00."));
        QCOMPARE(shows.count, 1);
        // Shown, but nothing to see.
        QVERIFY(announcer->isVisible());
        QCOMPARE(announcer->size(), QSize(0, 0));
        // The same amounts again are no news (the rule is the presenter's, tested in the core).
        QTest::keyClick(MainForm->Dly, Qt::Key_Tab);
        QCOMPARE(shows.count, 1);
        leaveWith(MainForm->Tax, "15%");
        // A widget that is already visible gets no new Show event from show(), so a count of 2
        // means that the announcer was hidden and shown again for the second message.
        QCOMPARE(shows.count, 2);
        QCOMPARE(notice->text(QAccessible::Name), QString("15% is not a valid entry."));
    }

    // Everything but the boundaries and the attributes is what Qt's own line edit interface
    // says, for the same line edit in the same state.
    void lineEditsSayWhatQtsOwnInterfaceSays_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("an amount") << "$1,733.33";
        QTest::newRow("empty") << "";
        QTest::newRow("a negative amount in zloty") << "(5,00 z\u0142)";
    }

    void lineEditsSayWhatQtsOwnInterfaceSays() {
        QFETCH(QString, text);
        QWidget window;
        window.resize(200, 80);
        // Both line edits get the same caption, name, tool tip, text and selection, so a
        // difference found later comes from the interfaces. With a text, three characters from
        // offset 1 are selected, "1,7" in "$1,733.33".
        const auto makeLineEdit = [&](int top) {
            auto* caption = new QLabel("Hourly:", &window);
            caption->move(2, top);
            auto* lineEdit = new QLineEdit(&window);
            caption->setBuddy(lineEdit);
            lineEdit->setGeometry(60, top, 90, 21);
            lineEdit->setAccessibleName("Hourly");
            lineEdit->setToolTip("Enter a value");
            lineEdit->setText(text);
            if (!text.isEmpty()) {
                lineEdit->setSelection(1, 3);
            }
            return lineEdit;
        };
        // The order matters. Qt keeps the interface it has made for an object, so the first line
        // edit must be queried while the factory is removed; it then keeps Qt's own interface
        // after the factory is back. Queried later, both would get the same kind, which the typeid
        // check below would report.
        QAccessible::removeFactory(PaytroveAccessibleInterface);
        QLineEdit* qts = makeLineEdit(5);
        QAccessibleInterface* qtsInterface = QAccessible::queryAccessibleInterface(qts);
        QAccessible::installFactory(PaytroveAccessibleInterface);
        QLineEdit* ours = makeLineEdit(40);
        QAccessibleInterface* ourInterface = QAccessible::queryAccessibleInterface(ours);
        QVERIFY(dynamic_cast<const QAccessibleEditableTextInterface*>(ourInterface) != nullptr);
        QVERIFY(dynamic_cast<const QAccessibleEditableTextInterface*>(qtsInterface) != nullptr);
        QVERIFY(typeid(*ourInterface) != typeid(*qtsInterface));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Keyboard focus reaches a widget only in the active window, and CompareInterfaces()
        // compares the states with the focus set.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        Watchdog().SetSubject("a line edit and Qt's own beside it");
        CompareInterfaces(qtsInterface, ourInterface, qts, ours);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The same changes through both interfaces leave both line edits alike.
        const auto change = [&](const std::function<void(QAccessibleInterface*)>& action) {
            action(qtsInterface);
            action(ourInterface);
            QCOMPARE(ours->text(), qts->text());
            QCOMPARE(ours->cursorPosition(), qts->cursorPosition());
            QCOMPARE(ours->selectedText(), qts->selectedText());
        };
        // The changes build on one another: each starts from the text, caret and selection that
        // the one before left in both line edits.
        change([](QAccessibleInterface* i) { i->textInterface()->setCursorPosition(2); });
        change([](QAccessibleInterface* i) { i->textInterface()->setSelection(0, 1, 4); });
        change([](QAccessibleInterface* i) { i->textInterface()->removeSelection(0); });
        change([](QAccessibleInterface* i) { i->textInterface()->addSelection(0, 2); });
        change([](QAccessibleInterface* i) { i->textInterface()->scrollToSubstring(1, 3); });
        // Edits within the text, which both interfaces make; ours refuses any other.
        change([](QAccessibleInterface* i) { i->editableTextInterface()->insertText(0, "9"); });
        // These edits also fit the row with the empty text: it becomes "9" by the insertion above,
        // "$$" here and "$" after the deletion below.
        change(
            [](QAccessibleInterface* i) { i->editableTextInterface()->replaceText(0, 1, "$$"); });
        change([](QAccessibleInterface* i) { i->editableTextInterface()->deleteText(0, 1); });
        change([](QAccessibleInterface* i) { i->setText(QAccessible::Value, "$8.50"); });
        change([](QAccessibleInterface* i) { i->setText(QAccessible::Name, "Daily"); });
        QCOMPARE(ourInterface->text(QAccessible::Name), qtsInterface->text(QAccessible::Name));
    }

private:
    // The boundary queries of the sweep, the amounts and the comparison go through here so that
    // the watchdog covers them. The caller sets the subject first; the type, side and offset are
    // noted here.
    static Answer Ask(QAccessibleTextInterface* accessible, Side side,
                      QAccessible::TextBoundaryType type, int offset) {
        Watchdog().Begin(BoundaryName(type), SideName(side), offset);
        Answer answer;
        switch (side) {
        case Side::Before:
            answer.text = accessible->textBeforeOffset(offset, type, &answer.start, &answer.end);
            break;
        case Side::At:
            answer.text = accessible->textAtOffset(offset, type, &answer.start, &answer.end);
            break;
        case Side::After:
            answer.text = accessible->textAfterOffset(offset, type, &answer.start, &answer.end);
            break;
        }
        Watchdog().End();
        return answer;
    }

    // Asks the control for every boundary type on every side of every offset, and one
    // offset beyond either end, and checks each answer against the text. Our own line edit
    // interface also has to give pieces that cover the text and neighbours that meet.
    // Returns the number of queries.
    static long long Sweep(QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QAccessibleTextInterface* textInterface = accessible->textInterface();
        // Line edits are held to the stricter rules of CheckOurAnswer(); for other controls it is
        // enough that an answer is none or a true piece of the text.
        const bool ours = qobject_cast<QLineEdit*>(control) != nullptr;
        const int length = textInterface->characterCount();
        // Read through the interface rather than from the widget: the offsets in the answers refer
        // to this text.
        const QString shown = textInterface->text(0, length);
        const QString subject = QString("%1, text \"%2\"").arg(control->objectName(), shown);
        Watchdog().SetSubject(subject);
        long long queries = 0;
        // CheckOurAnswer() asks its further questions through this lambda too, so they are in the
        // count and under the watchdog.
        const auto ask = [&](Side side, QAccessible::TextBoundaryType type, int offset) {
            ++queries;
            return Ask(textInterface, side, type, offset);
        };
        const auto fail = [&](Side side, QAccessible::TextBoundaryType type, int offset,
                              const Answer& answer) {
            const QString context = QString("%1, %2 %3 offset %4: %5")
                                        .arg(subject, BoundaryName(type), SideName(side))
                                        .arg(offset)
                                        .arg(Show(answer));
            QTest::qFail(qPrintable(context), __FILE__, __LINE__);
        };
        for (QAccessible::TextBoundaryType type : boundaryTypes) {
            // For "$400.00" the offsets run from -1 to 8, which makes 10 offsets, 3 sides and 6
            // types: 180 answers to check, besides the further questions about neighbours.
            for (int offset = -1; offset <= length + 1; ++offset) {
                for (Side side : sides) {
                    const Answer answer = ask(side, type, offset);
                    // The range must lie inside the text, and the returned piece must be the very
                    // characters in that range.
                    const bool inText =
                        answer.start >= 0 && answer.start <= answer.end && answer.end <= length &&
                        answer.text == shown.mid(answer.start, answer.end - answer.start);
                    if ((!answer.none() && !inText) ||
                        (ours && !CheckOurAnswer(answer, side, type, offset, length,
                                                 [&](Side s, int o) { return ask(s, type, o); }))) {
                        fail(side, type, offset, answer);
                        return queries;
                    }
                }
            }
        }
        // Attributes are asked only for offsets from 0 to the length. With an empty text the one
        // query just has to return, as there is no run to check.
        for (int offset = 0; offset <= length; ++offset) {
            int start = -9;
            int end = -9;
            Watchdog().Begin("attributes", "at", offset);
            textInterface->attributes(offset, &start, &end);
            Watchdog().End();
            ++queries;
            // A run holds its offset, or ends at it at the end of the text, and is never empty.
            const bool holds =
                start <= offset && (offset < end || (offset == length && end == length));
            if (length > 0 && (!holds || start >= end)) {
                // qFail() is called directly because QFAIL contains a bare return, which cannot
                // stand in a function that returns a count.
                QTest::qFail(qPrintable(QString("%1: attribute run [%2, %3) at %4")
                                            .arg(subject)
                                            .arg(start)
                                            .arg(end)
                                            .arg(offset)),
                             __FILE__, __LINE__);
                return queries;
            }
        }
        return queries;
    }

    // The piece at an offset holds it (at the end of the text: ends there, and there is no
    // character there); the pieces before and after are the ones that meet it.
    template <typename AskOther>
    static bool CheckOurAnswer(const Answer& answer, Side side, QAccessible::TextBoundaryType type,
                               int offset, int length, AskOther askOther) {
        // In an empty text even offset 0 counts as outside, so there the answer must be none for
        // all types and sides.
        const bool outside = offset < 0 || offset > length || length == 0;
        const bool noCharacter = type == QAccessible::CharBoundary && offset == length;
        if (outside) {
            return answer.none();
        }
        if (side == Side::At) {
            if (noCharacter) {
                return answer.none();
            }
            // The end of the text belongs to the last piece: in "$400.00" offset 7 is treated as
            // 6, which lies inside [1, 7). Asking again at the first and the last offset of the
            // piece must give the same piece, so pieces cannot overlap. Those answers are not
            // checked in turn, so this does not recurse.
            const int held = std::min(offset, length - 1);
            return answer.start <= held && held < answer.end && answer.start < answer.end &&
                   askOther(Side::At, answer.start) == answer &&
                   askOther(Side::At, answer.end - 1) == answer;
        }
        const Answer at = askOther(Side::At, offset);
        if (side == Side::Before) {
            // The piece before must be the one that holds the offset just ahead of the current
            // piece. For words in "$400.00" at offset 7 the current piece starts at 1, so it is
            // the one at 0, "$". For characters at the end there is no current piece, and the
            // length stands in for its start.
            const int firstOfAt = noCharacter ? length : at.start;
            return firstOfAt == 0 ? answer.none() : answer == askOther(Side::At, firstOfAt - 1);
        }
        // noCharacter is tested first because "at" is then an empty answer whose end is -1, which
        // is no offset to go on from.
        if (noCharacter || at.end == length) {
            return answer.none();
        }
        return answer == askOther(Side::At, at.end);
    }

    // Compares the two interfaces point by point and returns at the first difference, which the
    // caller finds through currentTestFailed().
    static void CompareInterfaces(QAccessibleInterface* qts, QAccessibleInterface* ours,
                                  QLineEdit* qtsLineEdit, QLineEdit* ourLineEdit) {
        QCOMPARE(ours->role(), qts->role());
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                    QAccessible::Help, QAccessible::Accelerator}) {
            QCOMPARE(ours->text(t), qts->text(t));
        }
        // Each in turn has the focus when asked.
        ourLineEdit->setFocus();
        QAccessible::State ourState = ours->state();
        qtsLineEdit->setFocus();
        QAccessible::State qtsState = qts->state();
        // Makes sure that the focus has really arrived; otherwise two states without it would
        // agree and prove nothing.
        QVERIFY(qtsState.focused);
        // Compares all the state flags at once, so a flag that differs is noticed without being
        // named here.
        QCOMPARE(std::memcmp(&ourState, &qtsState, sizeof ourState), 0);
        QCOMPARE(ours->childCount(), qts->childCount());
        QCOMPARE(ours->parent()->object(), qts->parent()->object());
        // Only the size can agree, as the line edits stand one below the other.
        QCOMPARE(ours->rect().size(), qts->rect().size());
        // Relations point to different caption labels, so they are compared by their kind and the
        // name of the other side. The check that the list is not empty keeps two missing relations
        // from passing as equal.
        const auto relations = [](QAccessibleInterface* accessible) {
            QStringList named;
            for (const auto& [other, relation] : accessible->relations()) {
                named << QString("%1 %2").arg(int(relation)).arg(other->text(QAccessible::Name));
            }
            return named;
        };
        QCOMPARE(relations(ours), relations(qts));
        QVERIFY(!relations(ours).isEmpty());
        QCOMPARE(ours->actionInterface()->actionNames(), qts->actionInterface()->actionNames());
        for (QAccessible::InterfaceType type :
             {QAccessible::TextInterface, QAccessible::EditableTextInterface,
              QAccessible::ValueInterface, QAccessible::ActionInterface,
              QAccessible::ImageInterface, QAccessible::TableInterface}) {
            // The pointers themselves differ; what has to agree is whether an interface is offered
            // at all.
            QCOMPARE(ours->interface_cast(type) != nullptr, qts->interface_cast(type) != nullptr);
        }

        QAccessibleTextInterface* ourText = ours->textInterface();
        QAccessibleTextInterface* qtsText = qts->textInterface();
        const int length = qtsText->characterCount();
        QCOMPARE(ourText->characterCount(), length);
        QCOMPARE(ourText->cursorPosition(), qtsText->cursorPosition());
        QCOMPARE(ourText->selectionCount(), qtsText->selectionCount());
        int ourStart, ourEnd, qtsStart, qtsEnd;
        ourText->selection(0, &ourStart, &ourEnd);
        qtsText->selection(0, &qtsStart, &qtsEnd);
        QCOMPARE(QPair(ourStart, ourEnd), QPair(qtsStart, qtsEnd));
        // The two line edits stand at different places in one window.
        const QPoint shift =
            ourLineEdit->mapToGlobal(QPoint()) - qtsLineEdit->mapToGlobal(QPoint());
        for (int start = -1; start <= length + 1; ++start) {
            // Qt's own interface clips a range that reaches outside the text; ours refuses it.
            for (int end = -1; end <= length + 1; ++end) {
                const bool inText = 0 <= start && start <= end && end <= length;
                QCOMPARE(ourText->text(start, end), inText ? qtsText->text(start, end) : "");
            }
            // With the line edits made at heights 5 and 40, the shift is 35 pixels down. A null
            // rectangle is left unmoved, since shifting it would change its corners and it would
            // no longer equal the other one.
            const QRect qtsRect = qtsText->characterRect(start);
            QCOMPARE(ourText->characterRect(start),
                     qtsRect.isNull() ? qtsRect : qtsRect.translated(shift));
        }
        // Runs from 5 pixels left of the field to x = 97, past its width of 90, so points outside
        // it on both sides are compared too.
        for (int x = -5; x < 100; x += 3) {
            const QPoint point = qtsLineEdit->mapToGlobal(QPoint(x, 10));
            QCOMPARE(ourText->offsetAtPoint(point + shift), qtsText->offsetAtPoint(point));
        }
        // Where Qt's answers are sound (characters, lines, paragraphs, the whole text) they
        // stay as they were.
        for (QAccessible::TextBoundaryType type :
             {QAccessible::CharBoundary, QAccessible::ParagraphBoundary, QAccessible::LineBoundary,
              QAccessible::NoBoundary}) {
            // Only offsets inside the text or at its end are compared. Words and sentences are
            // left out of the types above; what is expected of them stands in the rows of
            // wordsAndSentencesOfAmounts.
            for (int offset = 0; offset <= length; ++offset) {
                for (Side side : sides) {
                    QCOMPARE(Show(Ask(ourText, side, type, offset)),
                             Show(Ask(qtsText, side, type, offset)));
                }
            }
        }
    }
};

UI_TEST_MAIN(AccessibleTextTest)

#include "AccessibleTextTest.moc"

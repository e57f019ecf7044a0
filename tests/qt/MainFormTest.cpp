/*
 * Drives the main window with simulated clicks and keys and compares its texts, focus, model and
 * error boxes with what is expected. An amount or a bracket takes effect when its field loses the
 * focus to another control of the window, so Enter ends with Tab and the checks follow it. Gross
 * figures are read from the model and shown texts from the fields, which tells a change of display
 * from a change of data. Expected layout, captions and hints come from the design tables, while
 * error boxes are gathered by an ErrorBoxWatcher that must exist before the key that causes them.
 */
#include "UiTestMain.h"
#include "UiTestSupport.h"

#include "ErrorBoxWatcher.h"

#include "AboutWindow.h"
#include "CalculatorDesign.h"
#include "CalculatorWindow.h"
#include "LocaleCurrencySettings.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

namespace designed = design::calculator;

// The text is held by a label inside the status bar, not by the bar's own message, so it is found
// by its object name.
QString StatusLine() {
    return MainForm->findChild<QLabel*>("StatusLine")->text();
}

// The order is fixed from hourly to yearly: tests take element 0 as the hourly text and compare
// whole lists by position.
QStringList FieldTexts() {
    return {MainForm->Hrly->text(), MainForm->Dly->text(), MainForm->Wkly->text(),
            MainForm->Mnthly->text(), MainForm->Yrly->text()};
}

// The result is null when no line edit has that name, and callers use it unchecked, so pass only
// names of real fields.
QLineEdit* Field(const QString& name) {
    return MainForm->findChild<QLineEdit*>(name);
}

QWidget* Named(std::string_view name) {
    return MainForm->findChild<QWidget*>(DesignText(name));
}

QRect PlaceOf(const design::Control& control) {
    return {control.left, control.top, control.width, control.height};
}

// Clicks into the field, replaces its text by typing and leaves it with Tab.
void Enter(QLineEdit* field, const QString& text) {
    // If another field has the focus, this click leaves it and runs its exit handler first. After
    // an entry in Hrly the focus is on Dly, so entering a bracket next first leaves Dly with its
    // currency text.
    QTest::mouseClick(field, Qt::LeftButton);
    // Selecting everything makes the typed text replace the old one instead of going in at the
    // caret.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        // Typing an empty string sends no keys and would leave the old text in place.
        QTest::keyClick(field, Qt::Key_Delete);
    } else if (text.contains('\t')) {
        field->insert(text); // typing a tab would move the focus instead
    } else {
        QTest::keyClicks(field, text);
    }
    QTest::keyClick(field, Qt::Key_Tab);
}

// The error boxes that opened since the watcher was last asked, waiting until there are as
// many as expected. The watcher closes each by its OK button as soon as it shows.
std::vector<SeenBox> BoxesSeen(ErrorBoxWatcher& watcher, std::size_t expected = 1) {
    // Each poll empties the watcher, so the boxes are gathered here across polls; with two
    // expected, the first may arrive well before the second.
    std::vector<SeenBox> seen;
    // After a timeout the list is empty, and the caller's count of boxes fails.
    [[maybe_unused]] const bool opened = QTest::qWaitFor([&] {
        for (SeenBox& box : watcher.TakeSeen()) {
            seen.push_back(std::move(box));
        }
        return seen.size() >= expected;
    });
    return seen;
}

QString ToolTipOver(QWidget* widget, QPoint at = {2, 2}) {
    QToolTip::hideText();
    // The help event is sent straight to the widget instead of hovering and waiting, so the tip is
    // decided when sendEvent returns. The point is in the widget's own coordinates, and the result
    // is empty if no tip shows.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // builds on the amounts entered by another.
    void init() { RestartForms(); }

    void startsReadyForTheHourlyAmount() {
        QCOMPARE(MainForm->windowTitle(), DesignText(designed::window.caption));
        QCOMPARE(QApplication::applicationDisplayName(), DesignText(designed::window.caption));
        for (const char* name : {"Hrly", "Dly", "Wkly", "Mnthly", "Yrly", "Tax"}) {
            QVERIFY(Field(name)->text().isEmpty());
        }
        // Blank here means one space, not an empty string; the status line does the same once it
        // is cleared.
        QCOMPARE(MainForm->Flag->text(), QString(" "));
        QCOMPARE(StatusLine(), DesignText(ControlNamed(designed::window, "StatusBar").text));
        QCOMPARE(QApplication::focusWidget(), Named(designed::window.firstFocus));
        QVERIFY(!AboutBox->isVisible());
        // No amount has been accepted yet, and a bracket left in this state is reported instead of
        // used.
        QVERIFY(!MainForm->Model().SalaryValid());
        QVERIFY(!MainForm->windowIcon().isNull());
    }

    void laysOutEveryControl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Labels size themselves to their captions: they have a test of their own.
        for (const design::Control& control : designed::controls) {
            if (control.kind != design::Kind::Label) {
                // The row name is read as a C string, so the names in the design table have to end
                // in a zero byte.
                QTest::newRow(control.name.data()) << DesignText(control.name) << PlaceOf(control);
            }
        }
    }
    void laysOutEveryControl() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* control = MainForm->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // Mapped to the window because a control's own position is relative to its parent, which
        // need not be the window.
        QCOMPARE(QRect(control->mapTo(MainForm, QPoint(0, 0)), control->size()), geometry);
    }

    void labelsStandWhereLaidOutAndFitTheirCaptions() {
        for (const design::Control& expected : designed::controls) {
            if (expected.kind != design::Kind::Label) {
                continue;
            }
            auto* label = qobject_cast<QLabel*>(Named(expected.name));
            QVERIFY2(label != nullptr, expected.name.data());
            QCOMPARE(label->mapTo(MainForm, QPoint(0, 0)), PlaceOf(expected).topLeft());
            if (expected.name == "Flag") {
                // Its caption is the program's output, tested with it; blank until the first
                // amount, it has its laid-out size.
                QCOMPARE(label->size(), PlaceOf(expected).size());
                continue;
            }
            QCOMPARE(label->text(), DesignText(expected.text));
            // The stand-in font keeps each caption within a pixel or two of its laid-out width.
            QVERIFY2(qAbs(label->width() - expected.width) <= 3, expected.name.data());
        }
        // The gross/net label, blank until the first amount, gets its face with its first text.
        Enter(MainForm->Hrly, "10");
        QCOMPARE(MainForm->Flag->text(), QString("Gross Income"));
        for (const design::Control& expected : designed::controls) {
            // A control without a font of its own in the design is expected to have the window's.
            const design::Font& font =
                expected.font != nullptr ? *expected.font : designed::window.font;
            QWidget* control = Named(expected.name);
            QCOMPARE(control->font().pixelSize(), font.pixelHeight);
            QVERIFY2(control->font().bold() == font.bold, expected.name.data());
        }
    }

    void windowHasItsLaidOutPlaceAndClientArea() {
        // A window's size leaves out its frame while frameGeometry includes it, so the size is
        // compared with the client area and the position with the frame's corner.
        QCOMPARE(MainForm->size(),
                 QSize(designed::window.clientWidth, designed::window.clientHeight));
        QCOMPARE(MainForm->frameGeometry().topLeft(),
                 QPoint(designed::window.left, designed::window.top));
    }

    void resizingStretchesOnlyTheStatusBar() {
        const auto controls = MainForm->centralWidget()->findChildren<QWidget*>();
        QHash<QWidget*, QRect> before;
        // Taken before the resize, so that any control that moves or stretches with the window
        // shows up below.
        for (QWidget* control : controls) {
            before[control] = control->geometry();
        }
        // Docked to the bottom edge across the whole width, at its own height.
        const int barHeight = ControlNamed(designed::window, "StatusBar").height;
        MainForm->resize(420, 260);
        // The window system may answer a resize later, so the size is awaited before any geometry
        // is read.
        QTRY_COMPARE(MainForm->size(), QSize(420, 260));
        for (QWidget* control : controls) {
            if (control != MainForm->Flag) {
                QCOMPARE(control->geometry(), before[control]);
            }
        }
        // The bar must end at the new bottom edge: a height of 20, for example, would put its top
        // at 240.
        QCOMPARE(
            QRect(MainForm->StatusBar->mapTo(MainForm, QPoint(0, 0)), MainForm->StatusBar->size()),
            QRect(0, 260 - barHeight, 420, barHeight));
        auto* line = MainForm->findChild<QLabel*>("StatusLine");
        // The label has to grow with the bar, or long messages would be cut; of the 420 pixels
        // fewer than 40 may go to margins and the like.
        QVERIFY2(line->width() > 380, qPrintable(QString::number(line->width())));
    }

    void tabGoesRoundTheFieldsAndTheButton() {
        // Round the chain from the first focus, back to it.
        QList<QWidget*> order;
        for (std::string_view name : design::TabChain(designed::window)) {
            order << Named(name);
        }
        QCOMPARE(order.front(), QApplication::focusWidget());
        // Moving the start to the end turns A, B, C into B, C, A, so each Tab is compared with the
        // next entry and the last one closes the circle.
        order.append(order.takeFirst());
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The focus is on the last entry now, so going back starts one before it: from B, C, A the
        // steps are C, then B. The extra key press after the loop wraps round to A.
        for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), *it);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order.back());
    }

    void keyboardSelectsTheTextAndAClickPlacesTheCaret() {
        Enter(MainForm->Hrly, "10");
        QCOMPARE(QApplication::focusWidget(), MainForm->Dly);
        QCOMPARE(MainForm->Dly->selectedText(), QString("$80.00"));
        // Wkly already holds an amount, so an empty selection here comes from the click and not
        // from an empty field.
        QTest::mouseClick(MainForm->Wkly, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), MainForm->Wkly);
        QVERIFY(!MainForm->Wkly->hasSelectedText());
    }

    void convertsAnEntryIntoAllFivePeriods_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("texts");
        // A day counts 8 hours, a week 40 and a year 2,080; a month is a twelfth of the year,
        // 20,800 / 12 = 1,733.33.
        QTest::newRow("hourly 10")
            << "Hrly"
            << "10" << QStringList{"$10.00", "$80.00", "$400.00", "$1,733.33", "$20,800.00"};
        QTest::newRow("negative") << "Hrly"
                                  << "-10"
                                  << QStringList{"($10.00)", "($80.00)", "($400.00)", "($1,733.33)",
                                                 "($20,800.00)"};
        // After 250 blanks only five digits fit into 255 characters, so 12345 is read and 678 is
        // dropped. The row also shows that leading blanks are accepted.
        QTest::newRow("first 255 characters")
            << "Hrly" << QString(250, ' ') + "12345678"
            << QStringList{"$12,345.00", "$98,760.00", "$493,800.00", "$2,139,800.00",
                           "$25,677,600.00"};
    }
    void convertsAnEntryIntoAllFivePeriods() {
        QFETCH(QString, field);
        QFETCH(QString, entry);
        QFETCH(QStringList, texts);
        // The counter runs on across entries, so tests compare it with its value just before the
        // step they check.
        const std::size_t beeps = BeepCount();
        Enter(Field(field), entry);
        QCOMPARE(FieldTexts(), texts);
        QCOMPARE(MainForm->Flag->text(), QString("Gross Income"));
        QCOMPARE(StatusLine(), QString(" "));
        QVERIFY(MainForm->Model().SalaryValid());
        QCOMPARE(BeepCount(), beeps);
    }

    void rejectedEntriesOnlyBlankTheStatusLine() {
        Enter(MainForm->Hrly, "10");
        // A bracket of 45 shows net amounts and puts a remark on the status line, so both the kept
        // texts and the blanked line differ from the starting state.
        Enter(MainForm->Tax, "45");
        const QStringList net = FieldTexts();
        QCOMPARE(StatusLine(), QString("Where do you live, Sweden?"));
        const GrossFigures before = MainForm->Model().Gross();
        const std::size_t beeps = BeepCount();
        // An amount may not contain a currency sign, a thousands separator, a bare trailing point
        // or a leading tab, though leading blanks pass. Empty text and letters are refused the
        // same way, without a beep.
        for (const QString& text : {QString("$80.00"), QString("1,000"), QString("12."),
                                    QString(""), QString("\t5"), QString("abc")}) {
            Enter(MainForm->Dly, text);
            QCOMPARE(StatusLine(), QString(" "));
            QCOMPARE(MainForm->Dly->text(), text);
            QCOMPARE(MainForm->Hrly->text(), net[0]);
            QCOMPARE(MainForm->Flag->text(), QString("Net Income"));
            QVERIFY(MainForm->Model().Gross() == before);
        }
        QCOMPARE(BeepCount(), beeps);
    }

    void leavingAFieldUneditedRejectsItsCurrencyText() {
        Enter(MainForm->Hrly, "10");
        // The program's own "$80.00" is no valid entry, so tabbing through a field that wasn't
        // edited can't feed a rounded amount back into the model.
        QTest::keyClick(MainForm->Dly, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), MainForm->Wkly);
        QCOMPARE(StatusLine(), QString(" "));
        QCOMPARE(MainForm->Dly->text(), QString("$80.00"));
    }

    // Where the program's own texts read as entries: without a currency symbol or decimals
    // (the C locale), and in E-notation under any locale.
    void roundsOfTabChangeNoAmount_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("hourly");
        QTest::addColumn<QString>("bracket");
        // At 10 an hour and a bracket of 10 the field shows a net 9, which reads as a number.
        // Taken as a new entry on leaving, it would lower the gross from 10 to 9.
        QTest::newRow("C.UTF-8, net") << QByteArray("C.UTF-8") << "10"
                                      << "10";
        QTest::newRow("C.UTF-8, rounded") << QByteArray("C.UTF-8") << "10.5"
                                          << "";
        QTest::newRow("en_US, E-notation") << QByteArray("en_US.UTF-8") << "1e20"
                                           << "10";
    }
    void roundsOfTabChangeNoAmount() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, hourly);
        QFETCH(QString, bracket);
        // This changes settings shared by the whole process, and it must come before the first
        // entry because the amounts are written with them.
        ProcessCurrencySettings() = CurrencySettingsOfLocale(locale.constData());
        Enter(MainForm->Hrly, hourly);
        Enter(MainForm->Tax, bracket);
        const QStringList shown = FieldTexts();
        const GrossFigures gross = MainForm->Model().Gross();
        // As many Tabs as there are stops bring the focus back to where it began, so each round
        // leaves every field once in each direction.
        const std::size_t stops = design::TabChain(designed::window).size();
        for (int round = 0; round < 3; ++round) {
            for (std::size_t stop = 0; stop < stops; ++stop) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (std::size_t stop = 0; stop < stops; ++stop) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            }
            QCOMPARE(FieldTexts(), shown);
            QVERIFY(MainForm->Model().Gross() == gross);
            QCOMPARE(StatusLine(), QString(" "));
        }
        // Typed again, the very text the program wrote is an entry, rounded as it shows.
        Enter(MainForm->Hrly, shown[0]);
        // The check above would also hold if such texts were simply refused; this shows that
        // typing makes the same text count.
        QVERIFY(MainForm->Model().Gross() != gross);
    }

    void leavingTheFirstFieldAtStartOnlyBlanksTheWelcome() {
        // An empty amount is passed over silently, while an empty bracket at this point would be
        // reported with a beep.
        QTest::keyClick(MainForm->Hrly, Qt::Key_Tab);
        QCOMPARE(StatusLine(), QString(" "));
        QCOMPARE(MainForm->Flag->text(), QString(" "));
        QVERIFY(!MainForm->Model().SalaryValid());
    }

    void anOverflowingEntryChangesNothingButTheStatusLine_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry");
        // 1e35 is below the other row's 2e38, but a year of it is 1e35 x 2,080 = 2.08e38, which is
        // too large as well.
        QTest::newRow("hourly product") << "Hrly"
                                        << "1e35";
        QTest::newRow("entry itself") << "Yrly"
                                      << "2e38";
    }
    void anOverflowingEntryChangesNothingButTheStatusLine() {
        QFETCH(QString, field);
        QFETCH(QString, entry);
        Enter(MainForm->Hrly, "10");
        const QStringList texts = FieldTexts();
        const GrossFigures before = MainForm->Model().Gross();
        // Created after the valid entry, so it notes only what the overflow opens. It must be in
        // place before the entry, because it also closes the modal box that would otherwise hold
        // up the test.
        ErrorBoxWatcher watcher;
        Enter(Field(field), entry);
        const std::vector<SeenBox> boxes = BoxesSeen(watcher);
        QCOMPARE(boxes.size(), 1u);
        // The window gets its activation back some time after the box closes, and the key presses
        // further down depend on it.
        QTRY_COMPARE(QApplication::activeWindow(), MainForm);
        QCOMPARE(boxes[0].kind, QString("QMessageBox"));
        QCOMPARE(boxes[0].title, QString("Paytrove"));
        QCOMPARE(boxes[0].text, QString("Floating point overflow."));
        QVERIFY(boxes[0].critical);
        QCOMPARE(boxes[0].buttons, 1);
        QCOMPARE(StatusLine(), QString(" "));
        QCOMPARE(MainForm->Flag->text(), QString("Gross Income"));
        QVERIFY(MainForm->Model().Gross() == before);
        QStringList expected = texts;
        // The refused text stays in its field, so searching for it gives the one position that may
        // differ: for Yrly that is index 4.
        expected[FieldTexts().indexOf(entry)] = entry;
        QCOMPARE(FieldTexts(), expected);
        // The program goes on: the next entry is worked out as usual.
        Enter(MainForm->Yrly, "52000");
        // 52,000 / 2,080 hours = 25.
        QCOMPARE(MainForm->Hrly->text(), QString("$25.00"));
    }

    void netIncomeFollowsTheBracket_data() {
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<QString>("yearly");
        QTest::addColumn<QString>("status");
        // Exactly 85% of a trillion would end in .00. The row fixes the 36 cents that the
        // program's arithmetic adds, which only so large a salary brings to light.
        QTest::newRow("15") << "15"
                            << "$850,000,000,000.36"
                            << " ";
        QTest::newRow("100") << "100"
                             << "$0.00"
                             << "Get real, it's never THAT bad!";
    }
    void netIncomeFollowsTheBracket() {
        QFETCH(QString, bracket);
        QFETCH(QString, yearly);
        QFETCH(QString, status);
        Enter(MainForm->Yrly, "1000000000000");
        const GrossFigures gross = MainForm->Model().Gross();
        const std::size_t beeps = BeepCount();
        Enter(MainForm->Tax, bracket);
        QCOMPARE(MainForm->Yrly->text(), yearly);
        QCOMPARE(StatusLine(), status);
        QCOMPARE(MainForm->Flag->text(), QString("Net Income"));
        QCOMPARE(BeepCount(), beeps);
        QVERIFY(MainForm->Model().Gross() == gross);
        // Leaving the bracket again gives the same texts: the gross figures never change.
        const QStringList net = FieldTexts();
        // If net were worked out from the shown net, this second pass at 15 would leave 722.5
        // billion instead of 850.
        QTest::mouseClick(MainForm->Tax, Qt::LeftButton);
        QTest::keyClick(MainForm->Tax, Qt::Key_Tab);
        QCOMPARE(FieldTexts(), net);
    }

    void clearingTheBracketShowsGrossAgain() {
        Enter(MainForm->Hrly, "10");
        Enter(MainForm->Tax, "15");
        QCOMPARE(MainForm->Hrly->text(), QString("$8.50"));
        const std::size_t beeps = BeepCount();
        // With a valid salary an empty bracket means no tax and is accepted without a beep;
        // without one the same entry is reported.
        Enter(MainForm->Tax, "");
        QCOMPARE(FieldTexts(),
                 (QStringList{"$10.00", "$80.00", "$400.00", "$1,733.33", "$20,800.00"}));
        QCOMPARE(MainForm->Flag->text(), QString("Gross Income"));
        QCOMPARE(StatusLine(), QString(" "));
        QCOMPARE(BeepCount(), beeps);
    }

    void noSalaryYetIsReportedWithABeep_data() {
        QTest::addColumn<QString>("bracket");
        // All three rows expect the same message: the missing salary is reported before the
        // bracket itself is judged.
        QTest::newRow("empty") << "";
        QTest::newRow("valid") << "15";
        QTest::newRow("invalid") << "15%";
    }
    void noSalaryYetIsReportedWithABeep() {
        QFETCH(QString, bracket);
        const std::size_t beeps = BeepCount();
        Enter(MainForm->Tax, bracket);
        QCOMPARE(StatusLine(), QString("Salary data isn't valid."));
        QCOMPARE(BeepCount(), beeps + 1);
        QCOMPARE(MainForm->Flag->text(), QString(" "));
    }

    void rejectedBracketsAreReportedWithABeep_data() {
        QTest::addColumn<QString>("bracket");
        QTest::newRow("percent") << "15%";
        // Blanks alone are an invalid bracket, unlike an empty field, which brings back the gross
        // amounts.
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("markup") << "<b>15</b>";
    }
    void rejectedBracketsAreReportedWithABeep() {
        QFETCH(QString, bracket);
        Enter(MainForm->Hrly, "10");
        Enter(MainForm->Tax, "15");
        const QStringList net = FieldTexts();
        const std::size_t beeps = BeepCount();
        Enter(MainForm->Tax, bracket);
        QCOMPARE(StatusLine(), bracket + " is not a valid entry.");
        QCOMPARE(BeepCount(), beeps + 1);
        QCOMPARE(FieldTexts(), net);
        QCOMPARE(MainForm->Flag->text(), QString("Net Income"));
        // A refused bracket doesn't hold the focus: Tab has moved on from Tax to the first field.
        QCOMPARE(QApplication::focusWidget(), MainForm->Hrly);
    }

    void anOverflowingBracketShowsTheErrorBox_data() {
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<QString>("message");
        QTest::newRow("1e39") << "1e39"
                              << "Floating point overflow.";
        // The 39 digits overflow before the percent sign is reached, so the error box comes
        // instead of the status message that 15% gets.
        QTest::newRow("digits before percent") << QString(39, '9') + "%"
                                               << "Floating point overflow.";
        // The message adds 22 characters to the entry, and 4,075 + 22 = 4,097 is one more than the
        // limit.
        QTest::newRow("too long to report")
            << QString(4075, 'x') << "Format result longer than 4096 characters.";
    }
    void anOverflowingBracketShowsTheErrorBox() {
        QFETCH(QString, bracket);
        QFETCH(QString, message);
        Enter(MainForm->Hrly, "10");
        const QStringList gross = FieldTexts();
        const std::size_t beeps = BeepCount();
        MainForm->Tax->setText(bracket);
        // The text was set without the focus, so the field has to be entered first for Tab to
        // leave it.
        QTest::mouseClick(MainForm->Tax, Qt::LeftButton);
        ErrorBoxWatcher watcher;
        QTest::keyClick(MainForm->Tax, Qt::Key_Tab);
        const std::vector<SeenBox> boxes = BoxesSeen(watcher);
        QCOMPARE(boxes.size(), 1u);
        QTRY_COMPARE(QApplication::activeWindow(), MainForm);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(StatusLine(), QString(" "));
        QCOMPARE(FieldTexts(), gross);
        QCOMPARE(MainForm->Flag->text(), QString("Gross Income"));
        // An overflow is reported by its box alone; the beep belongs to the messages on the status
        // line.
        QCOMPARE(BeepCount(), beeps);
    }

    void clickingTheButtonRunsTheExitHandlerFirst() {
        QTest::keyClicks(MainForm->Hrly, "10");
        // The press takes the focus from Hrly before the button acts, so the typed 10 is already
        // converted when the About window opens.
        QTest::mouseClick(MainForm->BitBtn2, Qt::LeftButton);
        QCOMPARE(MainForm->Hrly->text(), QString("$10.00"));
        QTRY_VERIFY(AboutBox->isVisible());
        AboutBox->hide();
    }

    void focusLeavingTheWindowRunsNoExitHandler() {
        QTest::keyClicks(MainForm->Hrly, "10");
        QWidget other;
        other.setWindowTitle("Another program");
        other.resize(100, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        // Both changes of activation are awaited; without that the checks could pass before the
        // focus had ever left the window.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        MainForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
        QCOMPARE(QApplication::focusWidget(), MainForm->Hrly);
        // An exit handler would have turned this into $10.00 and blanked the welcome text.
        QCOMPARE(MainForm->Hrly->text(), QString("10"));
        QCOMPARE(StatusLine(), QString("Welcome to Paytrove"));
    }

    void theErrorBoxRunsNoExitHandlerAndGivesFocusBack() {
        Enter(MainForm->Hrly, "10");
        QCOMPARE(MainForm->Dly->text(), QString("$80.00"));
        // Entering Dly by Tab selected its text, so typing replaces $80.00 without clearing it
        // first.
        QTest::keyClicks(MainForm->Dly, "2e38");
        ErrorBoxWatcher watcher;
        QTest::keyClick(MainForm->Dly, Qt::Key_Tab);
        QCOMPARE(BoxesSeen(watcher).size(), 1u);
        QTRY_COMPARE(QApplication::activeWindow(), MainForm);
        // Tab had moved the focus to Wkly before the box opened, so Wkly is where it must return.
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->Wkly);
        QCOMPARE(StatusLine(), QString(" "));
    }

    void errorsOpenTheirBoxesInTurnOnceTheirEventsHaveReturned() {
        Enter(MainForm->Hrly, "10");
        ErrorBoxWatcher watcher;
        // Both fields are left before the event loop runs again.
        Enter(MainForm->Hrly, "1e35");
        QTest::keyClicks(MainForm->Dly, "2e38");
        QTest::keyClick(MainForm->Dly, Qt::Key_Tab);
        // Nothing has opened yet although both entries have failed: the boxes wait for the event
        // loop and don't interrupt the key events.
        QVERIFY(watcher.TakeSeen().empty());
        const std::vector<SeenBox> boxes = BoxesSeen(watcher, 2);
        QCOMPARE(boxes.size(), 2u);
        for (const SeenBox& box : boxes) {
            QCOMPARE(box.text, QString("Floating point overflow."));
            QVERIFY(box.applicationModal);
            // The second box must wait until the first is closed, so neither may find another
            // dialog open.
            QVERIFY(!box.overAnotherBox);
        }
        QTRY_COMPARE(QApplication::activeWindow(), MainForm);
        QTRY_COMPARE(QApplication::focusWidget(), MainForm->Wkly);
        QCOMPARE(MainForm->Hrly->text(), QString("1e35"));
        QCOMPARE(MainForm->Dly->text(), QString("2e38"));
        // Still 10 x 2,080 from the first entry, so neither failed one reached the other fields.
        QCOMPARE(MainForm->Yrly->text(), QString("$20,800.00"));
        QCOMPARE(StatusLine(), QString(" "));
    }

    void hintsNameWhatEachControlDoes() {
        // A control without a hint of its own shows the window's, the rights notice.
        const QString rights = MainForm->toolTip();
        QVERIFY(!rights.isEmpty());
        QVERIFY(!rights.contains('\n'));
        for (const design::Control& control : designed::controls) {
            const QString hint = control.hint.empty() ? rights : DesignText(control.hint);
            QCOMPARE(ToolTipOver(Named(control.name)), hint);
        }
        // The central widget is asked directly, at a point of its own area; a widget without a tip
        // passes the event to its parent, which leads to the window's.
        QCOMPARE(ToolTipOver(MainForm->centralWidget(), {230, 80}), rights);
    }

    void accessibilityReadsNamesAndTexts() {
        QAccessibleInterface* flag = QAccessible::queryAccessibleInterface(MainForm->Flag);
        // A blank caption is no name.
        QCOMPARE(flag->text(QAccessible::Name), QString());
        Enter(MainForm->Hrly, "10");
        for (const design::Control& expected : designed::controls) {
            // Only controls that Tab can reach are checked here; the labels and the status bar
            // come separately below.
            if (expected.tabOrder == design::noTabStop) {
                continue;
            }
            QAccessibleInterface* control =
                QAccessible::queryAccessibleInterface(Named(expected.name));
            QVERIFY(control != nullptr);
            QCOMPARE(control->text(QAccessible::Name), DesignText(expected.accessibleName));
            QCOMPARE(control->text(QAccessible::Description), DesignText(expected.hint));
            QStringList labelledBy;
            // This asks which labels name the control, so a field's caption has to be tied to it
            // and not merely stand beside it.
            for (const auto& [label, relation] : control->relations(QAccessible::Label)) {
                labelledBy << label->text(QAccessible::Name);
            }
            QStringList caption;
            if (!expected.label.empty()) {
                caption << DesignText(ControlNamed(designed::window, expected.label).text);
            }
            QCOMPARE(labelledBy, caption);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(MainForm->Dly)->text(QAccessible::Value),
                 QString("$80.00"));
        // The same interface that gave an empty name at the start now follows the caption, so the
        // name is read afresh each time.
        QCOMPARE(flag->text(QAccessible::Name), QString("Gross Income"));
        QCOMPARE(flag->text(QAccessible::Description),
                 DesignText(ControlNamed(designed::window, "Flag").description));
        auto* line = MainForm->findChild<QLabel*>("StatusLine");
        QCOMPARE(line->parentWidget(), MainForm->StatusBar);
        // Plain text keeps a reported entry such as <b>15</b> visible as typed instead of drawing
        // it in bold.
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QCOMPARE(MainForm->Flag->textFormat(), Qt::PlainText);
        QCOMPARE(line->text(), QString(" "));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), QString());
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(MainForm->StatusBar);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->text(QAccessible::Name),
                 DesignText(ControlNamed(designed::window, "StatusBar").accessibleName));
        // The window's hint is the rights notice, but it is no description to be spoken at
        // every change of focus.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(MainForm);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), DesignText(designed::window.caption));
        QVERIFY(!MainForm->toolTip().isEmpty());
        QCOMPARE(window->text(QAccessible::Description), QString());
    }
};

UI_TEST_MAIN(MainFormTest)

#include "MainFormTest.moc"

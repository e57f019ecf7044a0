/*
 * Drives the about window with simulated clicks and keys and compares it with the design data in
 * design::about. MainForm and AboutBox are globals shared by the helpers and the tests, and init
 * calls RestartForms before each test and each data row. Tests that need the window open it
 * through ShowAboutBox, which clicks the calculator's own button and waits until the box is
 * active, since keys and focus checks depend on that. Helpers that contain checks are called
 * through STEP, because a failed check returns only from the function it stands in.
 */
#include "UiTestMain.h"
#include "UiTestSupport.h"

#include "AboutDesign.h"
#include "AboutWindow.h"
#include "CalculatorWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace {

namespace designed = design::about;

// Searches by object name through all levels below AboutBox, so controls inside the panel are
// found too. The result is null if there is no such control.
QWidget* Named(std::string_view name) {
    return AboutBox->findChild<QWidget*>(DesignText(name));
}

// The Qt class each kind of control is built as.
const char* WidgetClass(design::Kind kind) {
    switch (kind) {
    case design::Kind::Panel:
        return "QFrame";
    case design::Kind::Label:
    case design::Kind::Image:
        return "QLabel";
    case design::Kind::Memo:
        return "QPlainTextEdit";
    // Any kind without a case of its own is expected to be a push button, so a new kind in the
    // design needs a case here or controlsAsLaidOut will ask for the wrong class.
    default:
        return "QPushButton";
    }
}

// Runs a step that may fail a check and stops the test there if it did.
#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// Clicks the calculator's About button through the calculator's own window, as the
// window system would deliver the click.
void ClickAboutButton() {
    auto* button = MainForm->findChild<QPushButton*>("BitBtn2");
    QVERIFY(button != nullptr);
    // The click goes to the window, not straight to the button, so Qt itself finds the widget
    // under the point. That is why the button's centre is mapped to window coordinates, and why a
    // modal window in front would block the click.
    QTest::mouseClick(MainForm->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(MainForm, button->rect().center()));
}

void ShowAboutBox() {
    // A failed QVERIFY in ClickAboutButton leaves just that function. Without STEP this one would
    // go on and wait for a window that was not asked for.
    STEP(ClickAboutButton());
    // Qt reports a focus widget only while one of the program's windows is active, so the callers'
    // focus checks would fail if they ran before this.
    QVERIFY(QTest::qWaitForWindowActive(AboutBox));
}

// Types a key into the about window, to whichever of its controls has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(AboutBox->windowHandle(), key, modifiers);
}

// Needs the focus on OK, as it is right after ShowAboutBox; a second call in a row fails its first
// check. A real Tab key is used, so the tab order is exercised as well.
void FocusMemo() {
    QCOMPARE(QApplication::focusWidget(), AboutBox->OKButton);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), AboutBox->Memo1);
}

// Empty for a control without a hint in the design. The tooltip test takes that to mean that no
// tip may appear.
QString HintOf(std::string_view name) {
    return DesignText(ControlNamed(designed::window, name).hint);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself
// but supplies the rows for the slot named without that ending, which then runs once per row.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The first test
    // relies on the box existing but being hidden right afterwards.
    void init() { RestartForms(); }

    void firstShowIsCentredWithFocusOnOK() {
        QVERIFY(AboutBox != nullptr);
        QVERIFY(!AboutBox->isVisible());

        STEP(ShowAboutBox());
        QCOMPARE(QApplication::focusWidget(), Named(designed::window.firstFocus));
        QVERIFY(!AboutBox->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // Centred on the full screen geometry, not the area left free by task bars, and measured
        // with the window frame. A frame of 400 by 420 on a 1920 by 1080 screen belongs at 760,
        // 330.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = AboutBox->frameGeometry().size();
        const QPoint centred((screen.width() - outer.width()) / 2,
                             (screen.height() - outer.height()) / 2);
        // Retried, because the window system may place the frame some time after the window has
        // become active.
        QTRY_COMPARE(AboutBox->frameGeometry().topLeft(), centred);
    }

    // A second click on About, with the calculator in front, brings the same window back
    // to the front where it was; the calculator takes input all the while.
    void aboutAgainRaisesTheOneWindow() {
        STEP(ShowAboutBox());
        // The QPointer turns null if the box is destroyed, so the comparison below would also fail
        // if the box were replaced by a new one at the same address.
        const QPointer<TAboutBox> first = AboutBox;
        const QPoint place = AboutBox->pos();

        // The calculator has to be in front first; otherwise the second click could not show that
        // the box is raised.
        MainForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
        QVERIFY(AboutBox->isVisible());

        STEP(ShowAboutBox());
        QCOMPARE(AboutBox, first.data());
        QCOMPARE(AboutBox->pos(), place);
        // Counts hidden windows too, so a second box is found even if the AboutBox pointer still
        // refers to the first.
        int aboutWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            aboutWindows += qobject_cast<TAboutBox*>(window) != nullptr ? 1 : 0;
        }
        QCOMPARE(aboutWindows, 1);
    }

    void hidingReturnsToTheCalculator_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK clicked") << "click";
        QTest::newRow("Enter on OK") << "enter on OK";
        QTest::newRow("Enter in memo") << "enter in memo";
        QTest::newRow("keypad Enter in memo") << "keypad enter in memo";
        QTest::newRow("window closed") << "close";
    }

    void hidingReturnsToTheCalculator() {
        QFETCH(QString, how);
        STEP(ShowAboutBox());
        // Asks the calculator window, which remembers its focus widget while inactive.
        // QApplication::focusWidget() would give a control of the about box at this point.
        QWidget* const calculatorFocus = MainForm->focusWidget();
        QVERIFY(calculatorFocus != nullptr);
        const QPointer<TAboutBox> aboutBox = AboutBox;
        const QString notice = AboutBox->Memo1->toPlainText();

        if (how == "click") {
            QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
        } else if (how == "enter on OK") {
            Press(Qt::Key_Return);
        } else if (how == "enter in memo") {
            STEP(FocusMemo());
            Press(Qt::Key_Return);
        } else if (how == "keypad enter in memo") {
            STEP(FocusMemo());
            Press(Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            // Reached by "close", and by any other text that matches no branch above, so a
            // misspelt row would end up testing this case instead of its own.
            AboutBox->windowHandle()->close();
        }

        // Hiding must not destroy the box: the QPointer would be null if it had been deleted.
        QVERIFY(!aboutBox.isNull());
        QVERIFY(!AboutBox->isVisible());
        // Enter pressed in the memo has to hide the window without also putting a line break into
        // the text.
        QCOMPARE(AboutBox->Memo1->toPlainText(), notice);
        QVERIFY(QTest::qWaitForWindowActive(MainForm));
        QTRY_COMPARE(QApplication::focusWidget(), calculatorFocus);
    }

    // The counterpart of hidingReturnsToTheCalculator: plain Enter hides the box, but Enter with a
    // modifier, Escape and the editing keys must not. Keys and modifiers travel as int and are
    // cast back when pressed.
    void keysThatLeaveTheWindowAsItIs_data() {
        QTest::addColumn<bool>("inMemo");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape on OK") << false << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Escape in memo") << true << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Shift+Enter on OK")
            << false << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Enter on OK")
            << false << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Alt+Enter in memo") << true << int(Qt::Key_Return) << int(Qt::AltModifier);
        QTest::newRow("Shift+Enter in memo")
            << true << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("letter in memo") << true << int(Qt::Key_A) << int(Qt::NoModifier);
        QTest::newRow("Backspace in memo") << true << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("Delete in memo") << true << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::newRow("paste in memo") << true << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("cut in memo") << true << int(Qt::Key_X) << int(Qt::ControlModifier);
    }

    void keysThatLeaveTheWindowAsItIs() {
        QFETCH(bool, inMemo);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // Gives the paste row something to insert; with an empty clipboard it would pass even if
        // the memo accepted pasting.
        QApplication::clipboard()->setText("pasted");
        STEP(ShowAboutBox());
        if (inMemo) {
            STEP(FocusMemo());
            // Everything selected, so any edit that slipped through would show.
            Press(Qt::Key_A, Qt::ControlModifier);
        }
        QWidget* const focus = QApplication::focusWidget();
        const QString notice = AboutBox->Memo1->toPlainText();

        Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QVERIFY(AboutBox->isVisible());
        QVERIFY(AboutBox->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(AboutBox->Memo1->toPlainText(), notice);
    }

    void tabMovesBetweenOKAndMemoOnly() {
        STEP(ShowAboutBox());
        const std::vector<std::string_view> chain = design::TabChain(designed::window);
        QCOMPARE(chain.size(), 2u);
        std::size_t at = 0;
        QCOMPARE(QApplication::focusWidget(), Named(chain[at]));
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab,
                                  Qt::Key_Tab, Qt::Key_Backtab}) {
            Press(key);
            // Adding size - 1 steps back one place without taking an unsigned index below zero.
            // With two entries the positions run 1, 0, 1, 0, 1, 0, so the focus wraps around the
            // end with Tab and around the start with Backtab.
            at = (at + (key == Qt::Key_Tab ? 1 : chain.size() - 1)) % chain.size();
            QCOMPARE(QApplication::focusWidget(), Named(chain[at]));
        }
    }

    // The user drags the window away and scrolls the notice, closes the window and asks
    // for it again.
    void showingAgainKeepsPlaceAndScrollPosition() {
        STEP(ShowAboutBox());
        STEP(FocusMemo());
        Press(Qt::Key_End, Qt::ControlModifier);
        QScrollBar* const scroll = AboutBox->Memo1->verticalScrollBar();
        const int scrolled = scroll->value();
        // Without this the last comparison would prove nothing, as a scroll bar that was reset
        // would also read 0.
        QVERIFY(scrolled > 0);
        // Moved on both axes away from the centre, so a box that centres itself again when shown
        // would be noticed.
        const QPoint dragged = AboutBox->pos() + QPoint(-131, 77);
        AboutBox->move(dragged);
        QTRY_COMPARE(AboutBox->pos(), dragged);

        AboutBox->windowHandle()->close();
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(MainForm));

        STEP(ShowAboutBox());
        QTRY_COMPARE(AboutBox->pos(), dragged);
        QCOMPARE(scroll->value(), scrolled);
    }

    void closingTheCalculatorEndsTheProgram() {
        STEP(ShowAboutBox());
        bool aboutShownAtClose = false;
        QTimer close;
        close.setSingleShot(true);
        // Runs inside the event loop started by exec below, since a timer can't fire before that.
        // It notes whether the about box was still open, because the point is that closing the
        // calculator ends the program even with another window showing.
        connect(&close, &QTimer::timeout, [&] {
            aboutShownAtClose = AboutBox->isVisible();
            MainForm->windowHandle()->close();
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        // If the program doesn't quit by itself, this ends the loop after five seconds with code
        // 1, so the test fails instead of hanging.
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        close.start(0);
        giveUp.start(5000);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(aboutShownAtClose);
    }

    void windowSettings() {
        STEP(ShowAboutBox());
        QCOMPARE(AboutBox->windowTitle(), DesignText(designed::window.caption));
        QCOMPARE(AboutBox->windowType(), Qt::Window);
        // A window of its own, not a dialog that blocks the calculator, nor one of its widgets.
        QCOMPARE(AboutBox->parentWidget(), nullptr);
        QCOMPARE(AboutBox->windowModality(), Qt::NonModal);
        // Two null icons would have equal cache keys, so the comparison below means something only
        // after this check. Equal keys then show that the box uses the application's icon itself
        // and not a lookalike.
        QVERIFY(!AboutBox->windowIcon().isNull());
        QCOMPARE(AboutBox->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

        const QSize client(designed::window.clientWidth, designed::window.clientHeight);
        QCOMPARE(AboutBox->size(), client);
        AboutBox->resize(500, 420);
        // If the design doesn't make the window resizable, the request for 500 by 420 must have no
        // effect and the size stays at the client size.
        QCOMPARE(AboutBox->size(), designed::window.resizable ? QSize(500, 420) : client);
    }

    void controlsAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("sizedToText");
        for (const design::Control& control : designed::controls) {
            // newRow takes a C string, so the names in the design must be null-terminated. One row
            // is made per designed control, which means a control added there is tested without a
            // change here.
            QTest::newRow(control.name.data())
                << DesignText(control.name) << WidgetClass(control.kind)
                << (control.parent.empty() ? QString("AboutBox") : DesignText(control.parent))
                << QRect(control.left, control.top, control.width, control.height)
                << (control.kind == design::Kind::Label);
        }
    }

    void controlsAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(bool, sizedToText);
        STEP(ShowAboutBox());
        auto* control = AboutBox->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // inherits also accepts subclasses, so a control may be a specialised version of the class
        // the design kind maps to.
        QVERIFY(control->inherits(kind.toLatin1()));
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // Both positions are relative to the parent, so a control inside the panel is measured
        // from the panel's corner and not from the window's.
        QCOMPARE(control->pos(), place.topLeft());
        if (sizedToText) {
            // A label sized to its text shows all of it, whatever font the desktop gives.
            auto* label = qobject_cast<QLabel*>(control);
            const QFontMetrics metrics = label->fontMetrics();
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(name));
            QVERIFY2(metrics.height() <= label->contentsRect().height(), qPrintable(name));
        } else {
            QCOMPARE(control->size(), place.size());
        }
        // Nothing reaches past the panel's bevels or the window's edge.
        const QRect inside = control->parentWidget() == AboutBox
                                 ? AboutBox->rect()
                                 : control->parentWidget()->rect().adjusted(2, 2, -2, -2);
        // geometry is in the parent's coordinates, as inside is. In a panel 300 pixels wide,
        // inside runs from x 2 to 297, which leaves the two bevel lines on either side uncovered.
        QVERIFY(inside.contains(control->geometry()));
    }

    void panelBevels() {
        STEP(ShowAboutBox());
        const QImage panel = AboutBox->Panel1->grab().toImage();
        const QPalette palette = AboutBox->Panel1->palette();
        const QRgb shadow = palette.color(QPalette::Dark).rgb();
        const QRgb light = palette.color(QPalette::Light).rgb();
        const QRgb window = AboutBox->palette().color(QPalette::Window).rgb();
        // If two of these colours were the same, the samples below could not tell a right bevel
        // from a wrong one.
        QVERIFY(shadow != light && light != window && shadow != window);
        const int right = panel.width() - 1;
        const int bottom = panel.height() - 1;
        // Three samples per side, from the edge inwards: outer line, inner line, bare panel. The
        // outer line is dark at the left and top and light at the right and bottom, the inner line
        // the reverse. grab also draws child controls, so the sampled points must stay clear of
        // them.
        const std::pair<QPoint, QRgb> pixels[] = {
            {{0, 50}, shadow},     {{1, 50}, light},           {{2, 50}, window},
            {{10, 0}, shadow},     {{10, 1}, light},           {{10, 2}, window},
            {{right, 50}, light},  {{right - 1, 50}, shadow},  {{right - 2, 50}, window},
            {{10, bottom}, light}, {{10, bottom - 1}, shadow}, {{10, bottom - 2}, window},
        };
        for (const auto& [point, colour] : pixels) {
            QCOMPARE(QColor(panel.pixel(point)), QColor(colour));
        }
    }

    void pictureIsAnUncompressed256ColourBitmap() {
        QFile file(":/AboutImg.bmp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // 54 bytes are the 14-byte file header plus the 40-byte info header of a bitmap; the
        // fields read below lie within them.
        QVERIFY(bytes.size() > 54);
        // Reads a little-endian number from its highest byte down. The width 325 is stored as the
        // bytes 0x45, 0x01, 0, 0: the value goes 0, 0, 1, then 1 * 256 + 69. The cast keeps bytes
        // of 0x80 and above from counting as negative where char is signed.
        const auto number = [&](int offset, int size) {
            qint64 value = 0;
            for (int i = size - 1; i >= 0; --i) {
                value = value * 256 + static_cast<unsigned char>(bytes[offset + i]);
            }
            return value;
        };
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(number(18, 4), 325); // width
        QCOMPARE(number(22, 4), 260); // height, stored bottom-up
        QCOMPARE(number(28, 2), 8);   // bits per pixel
        QCOMPARE(number(30, 4), 0);   // no compression
        const QImage picture(":/AboutImg.bmp");
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QCOMPARE(picture.colorCount(), 256);
    }

    void pictureAtItsOwnSizeClippedByTheImage() {
        STEP(ShowAboutBox());
        // The picture and the grabbed control are brought to the same format, so the pixel values
        // can be compared directly.
        const QImage picture = QImage(":/AboutImg.bmp").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(designed::pictureWidth, designed::pictureHeight));
        const QImage shown =
            AboutBox->AboutImg->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const design::Control& image = ControlNamed(designed::window, "AboutImg");
        QCOMPARE(shown.size(), QSize(image.width, image.height));
        const QRgb panel = AboutBox->Panel1->palette().color(QPalette::Window).rgb();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Columns to the right of the picture must show the panel's colour. There is no
                // such case for rows, so the picture has to be at least as tall as the control.
                const QRgb expected = x < picture.width() ? picture.pixel(x, y) : panel;
                if (shown.pixel(x, y) != expected) {
                    QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
                }
            }
        }
    }

    void productNameAndRightsNotice() {
        STEP(ShowAboutBox());
        QLabel* const name = AboutBox->ProductName;
        QCOMPARE(name->text(), DesignText(ControlNamed(designed::window, "ProductName").text));
        // QFontInfo tells which font is really in use, where the QFont would just repeat what was
        // asked for. The test therefore needs that family installed.
        const QFontInfo nameFont(name->font());
        QCOMPARE(nameFont.family(), "Liberation Sans");
        QCOMPARE(nameFont.pixelSize(), 21);
        QVERIFY(nameFont.bold());
        QVERIFY(nameFont.italic());
        const QImage drawn = name->grab().toImage();
        // One pixel of pure red is enough, since smoothed letter edges blend with the background.
        // The flag in the loop conditions ends the search at the first hit.
        bool red = false;
        for (int y = 0; y < drawn.height() && !red; ++y) {
            for (int x = 0; x < drawn.width() && !red; ++x) {
                red = drawn.pixel(x, y) == qRgb(255, 0, 0);
            }
        }
        QVERIFY2(red, "the product name is drawn in red");

        QLabel* const notice = AboutBox->n1;
        QVERIFY(!notice->text().trimmed().isEmpty());
        QVERIFY(!notice->text().contains('\n'));
        QVERIFY(!notice->wordWrap());
        QCOMPARE(notice->font(), QApplication::font());
        QCOMPARE(QFontInfo(notice->font()).pixelSize(), 11);
    }

    void memoWrapsAndScrolls() {
        STEP(ShowAboutBox());
        QPlainTextEdit* const memo = AboutBox->Memo1;
        QCOMPARE(memo->frameWidth(), 0);
        QVERIFY(memo->isReadOnly());
        QVERIFY(memo->verticalScrollBar()->isVisible());
        QVERIFY(!memo->horizontalScrollBar()->isVisible());
        // A range above zero means the text is longer than the view, so the visible scroll bar has
        // something to scroll.
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        // Shows that the lines really wrap: an unwrapped line would make the document wider than
        // the viewport, even with the horizontal bar hidden.
        QVERIFY(memo->document()->size().width() <= memo->viewport()->width());
    }

    void hintsOnlyOnPictureAndMemo_data() {
        QTest::addColumn<QString>("name");
        // The points are relative to the named control; the test maps them to the window before it
        // moves the mouse.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("hint");
        QTest::newRow("picture") << "AboutImg" << QPoint(100, 100) << HintOf("AboutImg");
        QTest::newRow("memo text") << "Memo1" << QPoint(60, 10) << HintOf("Memo1");
        QTest::newRow("memo scroll bar") << "Memo1" << QPoint(275, 16) << HintOf("Memo1");
        QTest::newRow("product name") << "ProductName" << QPoint(20, 10) << HintOf("ProductName");
        QTest::newRow("rights notice") << "n1" << QPoint(20, 6) << HintOf("n1");
        QTest::newRow("bare panel") << "Panel1" << QPoint(12, 12) << HintOf("Panel1");
        QTest::newRow("OK button") << "OKButton" << QPoint(30, 12) << HintOf("OKButton");
        QTest::newRow("bare window") << "AboutBox" << QPoint(93, 368) << QString();
    }

    void hintsOnlyOnPictureAndMemo() {
        QFETCH(QString, name);
        QFETCH(QPoint, point);
        QFETCH(QString, hint);
        STEP(ShowAboutBox());
        // A tip left from the row before could be taken for this row's, so it has to be gone
        // before the mouse moves.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // findChild looks below the window and not at the window itself, so the row for the bare
        // window needs this case.
        QWidget* const control =
            name == "AboutBox" ? AboutBox : AboutBox->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);

        QTest::mouseMove(AboutBox->windowHandle(), control->mapTo(AboutBox, point));

        if (hint.isEmpty()) {
            // The absence of a tip can't be waited for, so the test gives one ample time to come
            // up before it looks.
            QTest::qWait(1500);
            QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), hint);
        }
        QToolTip::hideText();
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("description");
        const std::pair<const char*, QAccessible::Role> roles[] = {
            {"OKButton", QAccessible::Button},  {"Memo1", QAccessible::EditableText},
            {"AboutImg", QAccessible::Graphic}, {"ProductName", QAccessible::StaticText},
            {"n1", QAccessible::StaticText},
        };
        for (const auto& [name, role] : roles) {
            const design::Control& control = ControlNamed(designed::window, name);
            QTest::newRow(name) << name << int(role) << DesignText(control.accessibleName)
                                << DesignText(control.hint);
        }
    }

    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, accessibleName);
        QFETCH(QString, description);
        STEP(ShowAboutBox());
        auto* const control = AboutBox->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(int(accessible->role()), role);
        // A row without a designed name must belong to a label: the cast below gives null for
        // other controls, and its result is used unchecked.
        if (accessibleName.isEmpty()) {
            // Read by its own text.
            const auto* label = qobject_cast<QLabel*>(control);
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(accessible->text(QAccessible::Name), label->text());
        } else {
            QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
        }
        // The picture must have a description whatever the design says, as the check further down
        // is skipped when the design gives no hint.
        if (name == "AboutImg") {
            QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
            QCOMPARE(accessible->text(QAccessible::Description), control->toolTip());
        }
        if (!description.isEmpty()) {
            QCOMPARE(accessible->text(QAccessible::Description), description);
        }
        if (name == "Memo1") {
            QVERIFY(accessible->state().readOnly);
        }
    }

    void isADialogToAssistiveTechnology() {
        STEP(ShowAboutBox());
        QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(AboutBox);
        // windowSettings requires the box to be a plain Qt::Window, so this role doesn't follow
        // from its window type and has to be provided for separately.
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), DesignText(designed::window.caption));
        QCOMPARE(window->text(QAccessible::Description), QString());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below it; Qt Test finds the test slots through that meta-object.
UI_TEST_MAIN(AboutBoxTest)

#include "AboutBoxTest.moc"

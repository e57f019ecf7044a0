// Room for every caption, through the real widgets: in the design's English every control
// stands where the design puts it; in longer captions the window makes room. Either way no
// caption is cut or covered, no two controls overlap and everything lies in the client area.
// Run at Qt's own scale and at twice it.
#include "UiTestMain.h"
#include "UiTestSupport.h"

#include "AboutDesign.h"
#include "AboutLayout.h"
#include "AboutWindow.h"
#include "CalculatorDesign.h"
#include "CalculatorLayout.h"
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "FormWindow.h"
#include "LocaleCurrencySettings.h"
#include "LongCaptions.h"
#include "ProgramCatalogue.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The control's place in the window's client area.
QRect PlaceInWindow(const QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// What a control draws over: a caption only the columns its text's ink covers, found in the
// caption drawn on its own (its text may end in a blank, which may run under its neighbour);
// every other control its whole place.
QRect DrawnPlace(const QWidget* control) {
    const QRect place = PlaceInWindow(control);
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr || !label->pixmap().isNull()) {
        return place;
    }
    const QImage drawn = const_cast<QLabel*>(label)->grab().toImage().scaled(
        label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRgb background = label->palette().color(QPalette::Window).rgb();
    int first = drawn.width();
    int last = -1;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixel(x, y) != background) {
                first = std::min(first, x);
                last = x;
                break;
            }
        }
    }
    return {place.left() + first, place.top(), std::max(0, last + 1 - first), place.height()};
}

// The controls of a window that the layout names, in its order.
std::vector<const QWidget*> LaidOutControls(const QWidget* window, const WindowLayout& layout) {
    std::vector<const QWidget*> found;
    for (const ControlLayout& control : layout.controls) {
        found.push_back(window->findChild<QWidget*>(
            QString::fromUtf8(control.name.data(), qsizetype(control.name.size()))));
    }
    return found;
}

// No caption is cut or covered, no two controls beside each other overlap, each lies in its
// container and the window's client area.
void CheckRoom(const QWidget* window, const WindowLayout& layout) {
    const std::vector<const QWidget*> controls = LaidOutControls(window, layout);
    const QRect client = window->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const char* name = layout.controls[i].name.data();
        const QWidget* control = controls[i];
        QVERIFY2(control != nullptr, name);
        const QRect place = PlaceInWindow(control);
        QVERIFY2(client.contains(place), qPrintable(QString("%1 at %2,%3 %4x%5 in %6x%7")
                                                        .arg(name)
                                                        .arg(place.x())
                                                        .arg(place.y())
                                                        .arg(place.width())
                                                        .arg(place.height())
                                                        .arg(client.width())
                                                        .arg(client.height())));
        if (control->parentWidget() != window &&
            control->parentWidget()->parentWidget() != window) {
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), name);
        }
        // A blank caption has nothing to cut: it keeps its laid-out size until its first text.
        if (const auto* label = qobject_cast<const QLabel*>(control);
            label != nullptr && !label->text().trimmed().isEmpty()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
        }
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const int shown = button->fontMetrics().horizontalAdvance(button->text()) +
                              (button->icon().isNull() ? 0 : button->iconSize().width());
            QVERIFY2(button->width() > shown, name);
        }
        for (std::size_t j = 0; j < controls.size(); ++j) {
            const QWidget* other = controls[j];
            if (j == i || other == nullptr || other->parentWidget() != control->parentWidget() ||
                qobject_cast<const QStatusBar*>(other) != nullptr) {
                continue;
            }
            const bool overlap = DrawnPlace(control).intersects(PlaceInWindow(other)) &&
                                 DrawnPlace(other).intersects(PlaceInWindow(control));
            QVERIFY2(!overlap,
                     qPrintable(QString("%1 and %2").arg(name, layout.controls[j].name.data())));
        }
    }
}

// A window of either kind built from any layout, as the program's windows build theirs.
template <class Window> class LaidOutWindow : public Window, public FormWindow {
public:
    explicit LaidOutWindow(const WindowLayout& windowLayout) : FormWindow(windowLayout) {
        Create(this);
    }
};

// A window of the calculator's kind built from the given layout and shown.
std::unique_ptr<QMainWindow> ShownCalculator(const WindowLayout& layout) {
    auto window = std::make_unique<LaidOutWindow<QMainWindow>>(layout);
    window->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window.get());
    return window;
}

// With PAYTROVE_ROOM_SCREENSHOTS naming a folder, each window checked is kept there as a
// picture, to look at.
void KeepScreenshot(QWidget* window, const char* name) {
    const QString folder = qEnvironmentVariable("PAYTROVE_ROOM_SCREENSHOTS");
    if (!folder.isEmpty()) {
        window->grab().save(folder + "/" + name + ".png");
    }
}

// The period fields' places, their left edges counted from the window's leading edge (the
// right one, right to left).
std::vector<QRect> FieldsFromLeadingEdge() {
    std::vector<QRect> places;
    for (const char* name : {"Hrly", "Dly", "Wkly", "Mnthly", "Yrly"}) {
        QRect place = PlaceInWindow(MainForm->findChild<QLineEdit*>(name));
        if (MainForm->isRightToLeft()) {
            place.moveLeft(MainForm->width() - place.left() - place.width());
        }
        places.push_back(place);
    }
    return places;
}

bool AtDesignScale() {
    return qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ||
           qEnvironmentVariable("QT_SCALE_FACTOR") == "1";
}

// Whether the windows speak the design's English, which the design's places are made for.
bool InEnglish() {
    const std::string_view caption = calculator_layout::taxCaption;
    return ProgramCatalogue().Translate(caption) == MessageText(caption);
}

} // namespace

class RoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        RestartForms();
        // The catalogue's language sets the windows' direction as the program starts.
        QCOMPARE(QApplication::layoutDirection(),
                 ProgramCatalogue().RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        startDirection = QApplication::layoutDirection();
    }
    void cleanup() {
        if (QApplication::layoutDirection() != startDirection) {
            QApplication::setLayoutDirection(startDirection);
            RestartForms();
        }
    }

    void englishLeavesTheDesignsPlaces() {
        if (!AtDesignScale()) {
            QSKIP("the stand-in font matches the design's widths at Qt's own scale");
        }
        if (!InEnglish()) {
            QSKIP("the design's places are made for its English captions");
        }
        AboutBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        for (const design::Window* designed :
             {&design::calculator::window, &design::about::window}) {
            const QWidget* window = designed == &design::calculator::window
                                        ? static_cast<QWidget*>(MainForm)
                                        : static_cast<QWidget*>(AboutBox);
            QCOMPARE(window->size(), QSize(designed->clientWidth, designed->clientHeight));
            for (const design::Control& control : designed->controls) {
                const auto* widget = window->findChild<QWidget*>(DesignText(control.name));
                QVERIFY2(widget != nullptr, control.name.data());
                const design::Place place = PlaceInWindow(*designed, control);
                const QRect expected(place.left, place.top, place.width, place.height);
                if (control.kind == design::Kind::Label) {
                    QCOMPARE(PlaceInWindow(widget).topLeft(), expected.topLeft());
                } else {
                    QCOMPARE(PlaceInWindow(widget), expected);
                }
            }
        }
        AboutBox->hide();
    }

    void noCaptionIsCutOrCovered() {
        AboutBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        CheckRoom(MainForm, calculator_layout::window);
        CheckRoom(AboutBox, about_layout::window);
        KeepScreenshot(MainForm, "calculator");
        KeepScreenshot(AboutBox, "about");
        AboutBox->hide();
        for (const WindowLayout* layout :
             {&long_captions::LongHourly().layout, &long_captions::LongEverywhere().layout}) {
            const auto window = ShownCalculator(*layout);
            CheckRoom(window.get(), *layout);
            KeepScreenshot(window.get(), layout == &long_captions::LongHourly().layout
                                             ? "calculator-long-hourly"
                                             : "calculator-long");
        }
        LaidOutWindow<QWidget> about(long_captions::LongAbout().layout);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        CheckRoom(&about, long_captions::LongAbout().layout);
        KeepScreenshot(&about, "about-long");
        QVERIFY(about.width() > about_layout::window.clientWidth);
        QCOMPARE(about.height(), about_layout::window.clientHeight);
    }

    // Right to left, as Arabic and Hebrew have it: every place mirrored in its container, in
    // longer captions too; the gross/net label keeps its right edge as its text changes; the
    // amounts read as the regional format writes them.
    // In a right-to-left language the same captions are first laid out left to right.
    void rightToLeftMirrorsBothWindows() {
        if (!InEnglish() && !ProgramCatalogue().RightToLeft()) {
            QSKIP("a left-to-right language's captions are never shown right to left");
        }
        if (QApplication::layoutDirection() != Qt::LeftToRight) {
            QApplication::setLayoutDirection(Qt::LeftToRight);
            RestartForms();
        }
        // Each control's place, a caption's as wide as its ink, which is what is mirrored.
        const auto placesOf = [](const QWidget* window, const WindowLayout& layout) {
            std::vector<QRect> places;
            for (const QWidget* control : LaidOutControls(window, layout)) {
                QRect place = control->geometry();
                if (const auto* label = qobject_cast<const QLabel*>(control);
                    label != nullptr && label->pixmap().isNull()) {
                    const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
                    place.setWidth(std::max(0, ink.x() + ink.width()));
                }
                places.push_back(place);
            }
            return places;
        };
        AboutBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        const std::vector<QRect> calculator = placesOf(MainForm, calculator_layout::window);
        const std::vector<QRect> about = placesOf(AboutBox, about_layout::window);
        const std::vector<QRect> longer =
            placesOf(ShownCalculator(long_captions::LongEverywhere().layout).get(),
                     long_captions::LongEverywhere().layout);

        QApplication::setLayoutDirection(Qt::RightToLeft);
        RestartForms();
        AboutBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        auto longMirrored = ShownCalculator(long_captions::LongEverywhere().layout);
        const struct {
            const QWidget* window;
            const WindowLayout& layout;
            const std::vector<QRect>& leftToRight;
        } windows[] = {{MainForm, calculator_layout::window, calculator},
                       {AboutBox, about_layout::window, about},
                       {longMirrored.get(), long_captions::LongEverywhere().layout, longer}};
        for (const auto& [window, layout, leftToRight] : windows) {
            QVERIFY(window->isRightToLeft());
            CheckRoom(window, layout);
            const std::vector<QRect> mirrored = placesOf(window, layout);
            const std::vector<const QWidget*> controls = LaidOutControls(window, layout);
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const int containerWidth = controls[i]->parentWidget()->width();
                const QRect& was = leftToRight[i];
                QCOMPARE(mirrored[i], QRect(containerWidth - was.left() - was.width(), was.top(),
                                            was.width(), was.height()));
            }
        }
        KeepScreenshot(MainForm, "calculator-rtl");
        KeepScreenshot(longMirrored.get(), "calculator-long-rtl");
        KeepScreenshot(AboutBox, "about-rtl");
        AboutBox->hide();
        longMirrored.reset();
        MainForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainForm));

        auto* flag = MainForm->findChild<QLabel*>("Flag");
        const int rightEdge = flag->geometry().right();
        auto* hourly = MainForm->findChild<QLineEdit*>("Hrly");
        hourly->setFocus();
        QTest::keyClicks(hourly, "10");
        QTest::keyClick(hourly, Qt::Key_Tab);
        QVERIFY(flag->text().trimmed().size() > 0);
        QCOMPARE(flag->geometry().right(), rightEdge);
        QCOMPARE(MainForm->findChild<QLineEdit*>("Mnthly")->text(), QString("$1,733.33"));
        KeepScreenshot(MainForm, "calculator-rtl-amounts");
    }

    // Amounts wider than the fields as laid out are shown whole: their fields widen and the
    // window with them; amounts that fit leave the window as it was laid out.
    void amountsAreWholeInTheirFields_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("hourly");
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<bool>("fitsAsLaidOut");
        QTest::newRow("en_US, fits") << QByteArray("en_US.UTF-8") << "10"
                                     << "" << true;
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << "123456.78"
                               << "" << false;
        QTest::newRow("id_ID") << QByteArray("id_ID.UTF-8") << "50000"
                               << "" << false;
        QTest::newRow("ar_SA") << QByteArray("ar_SA.UTF-8") << "1234.56"
                               << "50" << false;
    }
    void amountsAreWholeInTheirFields() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, hourly);
        QFETCH(QString, bracket);
        QFETCH(bool, fitsAsLaidOut);
        RestartForms();
        ProcessCurrencySettings() = CurrencySettingsOfLocale(locale.constData());
        const QSize laidOut = MainForm->size();
        const std::vector<QRect> fieldsAsLaidOut = FieldsFromLeadingEdge();
        const auto enter = [](const char* name, const QString& text) {
            auto* field = MainForm->findChild<QLineEdit*>(name);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        };
        enter("Hrly", hourly);
        enter("Tax", bracket);
        for (const char* name : {"Hrly", "Dly", "Wkly", "Mnthly", "Yrly"}) {
            const auto* field = MainForm->findChild<QLineEdit*>(name);
            QVERIFY2(WholeTextWidth(field) <= field->width(),
                     qPrintable(QString("%1 holds \"%2\" in %3 pixels, which needs %4")
                                    .arg(name, field->text())
                                    .arg(field->width())
                                    .arg(WholeTextWidth(field))));
        }
        CheckRoom(MainForm, calculator_layout::window);
        KeepScreenshot(MainForm, ("calculator-amounts-" + locale.left(5)).constData());
        if (fitsAsLaidOut) {
            QCOMPARE(MainForm->size(), laidOut);
            QCOMPARE(FieldsFromLeadingEdge(), fieldsAsLaidOut);
        } else {
            QVERIFY(MainForm->width() > laidOut.width());
            QCOMPARE(MainForm->height(), laidOut.height());
            // An amount that fits again puts the fields back where they stood, from the
            // leading edge of the window, which keeps its width.
            const int wider = MainForm->width();
            enter("Hrly", "1");
            QCOMPARE(MainForm->width(), wider);
            QCOMPARE(FieldsFromLeadingEdge(), fieldsAsLaidOut);
        }
        RestartForms();
    }

private:
    Qt::LayoutDirection startDirection = Qt::LeftToRight;

private slots:
    // The one longer caption moves its column and everything right of it by what it lacks,
    // and widens the window by as much; the rows and heights stay.
    void aLongerCaptionWidensTheWindowByWhatItLacks() {
        if (!InEnglish()) {
            QSKIP("the other captions are the design's English");
        }
        const auto window = ShownCalculator(long_captions::LongHourly().layout);
        const auto* hourly = window->findChild<QLabel*>("Label1");
        const QRect ink = hourly->fontMetrics().tightBoundingRect(hourly->text());
        const int lacking = ink.x() + ink.width() -
                            (Control(calculator_layout::window, "Hrly").left -
                             Control(calculator_layout::window, "Label1").left);
        QVERIFY(lacking > 0);
        QCOMPARE(window->size(), QSize(calculator_layout::window.clientWidth + lacking,
                                       calculator_layout::window.clientHeight));
        for (const ControlLayout& control : calculator_layout::controls) {
            const QWidget* widget = window->findChild<QWidget*>(control.name.data());
            const int move = control.left >= Control(calculator_layout::window, "Hrly").left &&
                                     control.kind != ControlKind::StatusBar
                                 ? lacking
                                 : 0;
            QCOMPARE(PlaceInWindow(widget).topLeft(), QPoint(control.left + move, control.top));
            if (control.kind != ControlKind::Label && control.kind != ControlKind::StatusBar) {
                QCOMPARE(widget->size(), QSize(control.width, control.height));
            }
        }
    }
};

UI_TEST_MAIN(RoomTest)
#include "RoomTest.moc"

/*
 * Gives window tests a fresh start, a count of the bell's rings and the width a field's text
 * needs. A restart connects the bell's counter if need be, then replaces both windows, with the
 * test currency settings in place before they are built. Window and widget pointers kept from
 * before a restart dangle.
 */
#include "UiTestSupport.h"

#include "AboutWindow.h"
#include "Bell.h"
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "QtStartUp.h"
#include "TestCurrencySettings.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

std::size_t BeepCount() {
    static std::size_t beeps = 0;
    static const QMetaObject::Connection counting =
        QObject::connect(&Bell::Instance(), &Bell::rung, [] { ++beeps; });
    return beeps;
}

void RestartForms() {
    BeepCount();
    delete AboutBox;
    delete MainForm;
    AboutBox = nullptr;
    MainForm = nullptr;
    ProcessCurrencySettings() = TestCurrencySettings();
    CreateForms();
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
}

int WholeTextWidth(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect area = field->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .marginsRemoved(field->textMargins())
                           .adjusted(2, 0, -2, 0);
    const double extent = QFontMetricsF(field->font()).horizontalAdvance(field->text());
    // In a field 60 wide with a text area of 50, a text 40.4 wide needs 60 - 50 + 40 + 1 = 51.
    return field->width() - area.width() + qRound(extent) + 1;
}

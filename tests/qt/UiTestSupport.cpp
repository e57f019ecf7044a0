#include "UiTestSupport.h"

#include "AboutWindow.h"
#include "Bell.h"
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "QtStartUp.h"
#include "TestCurrencySettings.h"

#include <QApplication>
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

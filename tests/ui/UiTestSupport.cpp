/*
 * Holds the list of test factories that a test run goes through, and gives each test a freshly
 * built pair of windows to start from.
 */
#include "UiTestSupport.h"

#include "Application.h"
#include "CurrencySettings.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QTest>

std::vector<UiTestFactory>& UiTestClasses() {
    // Being local, the list is built at the first call, so code that runs during static
    // initialisation can already add to it.
    static std::vector<UiTestFactory> classes;
    return classes;
}

void RestartForms() {
    delete AboutBox;
    delete MainForm;
    AboutBox = nullptr;
    MainForm = nullptr;
    ResetCalculatorState();
    ProcessCurrencySettings() = CurrencySettings{"$", 0, 0, ",", ".", 2};
    CreateForms();
    MainForm->show();
    // A failed QVERIFY returns from this function only; the calling test carries on.
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
}

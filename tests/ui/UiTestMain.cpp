#include "StartUp.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QTest>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetUpApplication();
    int failures = 0;
    for (const UiTestFactory& factory : UiTestClasses()) {
        std::unique_ptr<QObject> testObject(factory());
        failures += QTest::qExec(testObject.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

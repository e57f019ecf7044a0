#pragma once

#include "QtStartUp.h"

#include <QApplication>
#include <QObject>

// Runs the test functions of one test object with Qt Test, as QTest::qExec does, keeping
// out of the log a warning of the offscreen platform that tells nothing about Paytrove.
int RunUiTest(QObject& test, int argc, char* argv[]);

// The main function of a test program of the windows, one per test class as QTEST_MAIN
// makes it, so that CTest names each: the class runs in an application set up as the
// program sets itself up.
#define UI_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char* argv[]) {                                                             \
        QApplication application(argc, argv);                                                      \
        SetUpApplication();                                                                        \
        TestClass test;                                                                            \
        return RunUiTest(test, argc, argv);                                                        \
    }

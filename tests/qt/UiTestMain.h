#pragma once

#include "QtStartUp.h"

#include <QApplication>
#include <QObject>

// Chooses the catalogue of the language the environment asks for, as the program does at its
// start; under the tests' usual C locale that is the program's own English.
void ChooseEnvironmentCatalogue();

// Runs the test functions of one test object with Qt Test, as QTest::qExec does, keeping
// out of the log a warning of the offscreen platform that tells nothing about Paytrove.
int RunUiTest(QObject& test, int argc, char* argv[]);

// The main function of a test program of the windows, one per test class as QTEST_MAIN
// makes it, so that CTest names each: the class runs in an application set up as the
// program sets itself up, in the environment's language.
#define UI_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char* argv[]) {                                                             \
        ChooseEnvironmentCatalogue();                                                              \
        QApplication application(argc, argv);                                                      \
        SetUpApplication();                                                                        \
        TestClass test;                                                                            \
        return RunUiTest(test, argc, argv);                                                        \
    }

/*
 * Moves the main thread to the tests' desktop before any test makes a window, then runs them all.
 */
#include "TestDesktop.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    UseTestDesktop();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

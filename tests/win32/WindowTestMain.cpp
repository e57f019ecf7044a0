#include "ProgramCatalogue.h"
#include "TestDesktop.h"
#include "WindowsCatalogue.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    UseTestDesktop();
    // The windows speak the language the environment asks for, as the program's do.
    ChooseCatalogue(WindowsCatalogue());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

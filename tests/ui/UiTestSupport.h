#pragma once

#include <QObject>

#include <cstddef>
#include <functional>
#include <vector>

// Every test class of the windows registers itself here; UiTestMain runs them all in one
// QApplication, set up as the program sets it up.
using UiTestFactory = std::function<QObject*()>;
std::vector<UiTestFactory>& UiTestClasses();

struct UiTestRegistration {
    explicit UiTestRegistration(UiTestFactory factory) {
        UiTestClasses().push_back(std::move(factory));
    }
};

#define REGISTER_UI_TEST(Class)                                                                    \
    static const UiTestRegistration registration##Class([] { return new Class; })

// Throws away both windows and builds them again as start-up does, with the calculator
// state back at its start and the currency settings fixed at $, patterns 0 and 0, ",",
// "." and 2 decimals. Shows the calculator window and waits until it is active.
void RestartForms();

// How often the program's bell has rung since the first call.
std::size_t BeepCount();

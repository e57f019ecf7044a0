#pragma once

#include <cstddef>

// Throws away both windows and builds them again as start-up does, with the calculator
// state back at its start and the currency settings fixed at $, patterns 0 and 0, ",",
// "." and 2 decimals. Shows the calculator window and waits until it is active.
void RestartForms();

// How often the program's bell has rung since the first call.
std::size_t BeepCount();

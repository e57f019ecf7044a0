#pragma once

#include "GettextCatalogue.h"

#include <optional>

// What every program on Linux does first, the window program and the build without a window
// alike: the environment's locale decides how every amount is written, from the first one on,
// and the language of every word around them; then help, the version and printed amounts are
// answered without a display or a window.

// Reads the regional settings and chooses the environment's catalogue, which lasts as long as
// the program; returns it.
const GettextCatalogue& StartInTheEnvironment();

// The exit status of the text mode the command line asks for, once its answer is written, or
// nothing where it asks for the window.
std::optional<int> AnswerTextMode(int argc, char* argv[]);

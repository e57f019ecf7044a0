#pragma once

#include "TextAnswer.h"

#include <optional>

// The answer to a command line that asks for text (help, the version, printed amounts or a
// refusal of the command line itself), or nothing when it asks for the window. Leaves the
// window toolkit's own options for the window; needs no display.
std::optional<TextAnswer> AnswerInText(int argc, const char* const argv[]);

// What the window program says when it finds no window system to show its window on (no
// display, or one that refuses it), with exit status 1: the command line still answers there.
TextAnswer NoWindowSystemRefusal();

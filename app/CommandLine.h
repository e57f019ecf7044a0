#pragma once

#include "TextAnswer.h"

#include <optional>
#include <string>
#include <vector>

// The answer to a command line that asks for text (help, the version, printed amounts or a
// refusal of the command line itself), or nothing when it asks for the window. arguments
// are those after the program's name, in UTF-8. Leaves the window toolkit's own options for
// the window; needs no display.
std::optional<TextAnswer> AnswerInText(const std::vector<std::string>& arguments);

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The options of the window toolkit rather than Paytrove's, which the command line leaves
// for the window: on Linux Qt's (-platform, -style, ...); the Windows window program takes
// none, so there they are refused like any other unknown option.

// How many arguments, from arguments[at] on, are one of those options with its value: 0 when
// arguments[at] is none of them.
std::size_t WindowOptionArguments(const std::vector<std::string>& arguments, std::size_t at);

// What the help says of them: a sentence (marked for translation) that follows another on its
// line, or nothing.
extern const std::string_view windowOptionsHelp;

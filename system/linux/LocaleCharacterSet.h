#pragma once

#include <string>
#include <string_view>
#include <vector>

// The character set of the environment's locale (LC_CTYPE), in which a terminal shows what
// the command line writes and sends what is typed on it. The program works in UTF-8. (A
// Windows console hands the arguments over and takes the answers in UTF-16, which the
// console program converts itself.)

// A text the command line was given, in UTF-8. Bytes that the locale's character set does
// not read pass unchanged, so that they can be shown as the bytes they are.
std::string FromLocaleCharacterSet(std::string_view text);

// The arguments after the program's name, each read as above.
std::vector<std::string> ArgumentsFromLocaleCharacterSet(int argc, const char* const argv[]);

// A UTF-8 text in the locale's character set: what the set lacks is transliterated where the
// C library knows how ("EUR"), or written as "?".
std::string ToLocaleCharacterSet(std::string text);

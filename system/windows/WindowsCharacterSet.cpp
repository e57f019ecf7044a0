#include "TerminalCharacterSet.h"

// On Windows the console twin takes its arguments as UTF-16 and hands them on in UTF-8
// (WindowsConsoleMain), and WindowsAnswerWriter writes Unicode to a console and UTF-8
// elsewhere: the program's own texts need no conversion.

std::string FromLocaleCharacterSet(std::string_view text) {
    return std::string(text);
}

std::string ToLocaleCharacterSet(std::string text) {
    return text;
}

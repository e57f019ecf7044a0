#pragma once

#include <string>
#include <string_view>

// Exit statuses of the text modes: an answer, a command line or entry that cannot be
// answered, and output that could not be written.
inline constexpr int exitAnswered = 0;
inline constexpr int exitWriteFailed = 1;
inline constexpr int exitRefused = 2;

// What a command line that asks for text gets: the texts for standard output and standard
// error, and the exit status.
struct TextAnswer {
    std::string standardOutput;
    std::string standardError;
    int exitStatus = exitAnswered;
};

// A refusal: "paytrove: " and the message on standard error, nothing on standard output.
TextAnswer Refusal(std::string_view message, int exitStatus = exitRefused);

// What standard error says when standard output cannot take the answer.
TextAnswer WriteFailure();

// A UTF-8 text as a terminal can show it safely: control characters, line and paragraph
// separators, bidirectional overrides and the bytes of invalid UTF-8 written as escapes
// (\n, \t, \r, \xHH, \uHHHH), and backslashes doubled so that every escape reads one way.
std::string EscapedText(std::string_view text);

// A command-line argument as an error message names it: escaped, in the language's quotation
// marks, and past its first 40 characters cut short and followed by its length in bytes.
std::string QuotedArgument(std::string_view argument);

// Writes the answer's texts to standard output and standard error and returns its exit
// status, or exitWriteFailed when standard output cannot take them. On Linux the texts are
// written in the character set of the environment's locale (LocaleAnswerWriter); on Windows
// as Unicode into a console and as UTF-8 into a file or a pipe (WindowsAnswerWriter).
int WriteAnswer(const TextAnswer& answer);

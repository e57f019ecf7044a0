#pragma once

#include "PayPeriods.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a command line asks for, read from its arguments alone: nothing is translated or
// written here (CommandLine answers the request).
struct CommandLineRequest {
    enum class Kind : std::uint8_t { Window, Help, Version, Amounts, Mistake };
    // What makes a command line one that cannot be answered.
    enum class Mistake : std::uint8_t {
        UnexpectedArgument, // an argument that is no option, or any after "--"
        UnknownOption,
        TwoPeriodOptions,
        AmountMissing, // a period option that ends the command line
        TaxTwice,
        BracketMissing, // "--tax" that ends the command line
        PeriodMissing,  // "--tax" without a period option
    };

    Kind kind = Kind::Window;
    // For Amounts: the period option given, its amount and the bracket (empty without one).
    Period period = Period::hourly;
    std::string_view amount;
    std::string_view bracket;
    // For a Mistake: which, and the argument or option it is about (none for two period
    // options).
    Mistake mistake = Mistake::UnexpectedArgument;
    std::string_view culprit;
};

// Reads the command line's arguments, those after the program's name, in UTF-8; the
// request's texts are views of them. The window toolkit's own options are left for the
// window.
CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments);

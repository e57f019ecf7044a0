#include "CommandLine.h"

#include "LocaleCharacterSet.h"
#include "PrintMode.h"
#include "ProgramIdentity.h"
#include "WindowOptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// The help, in two parts around what it says of the window toolkit's own options.
constexpr std::string_view usageBeforeWindowOptions =
    "Usage: paytrove [OPTION]...\n"
    "Opens the pay calculator window; with a period option, prints what it would show.\n"
    "\n"
    "  --hourly AMOUNT   work out every period from an hourly amount\n"
    "  --daily AMOUNT    work out every period from a daily amount\n"
    "  --weekly AMOUNT   work out every period from a weekly amount\n"
    "  --monthly AMOUNT  work out every period from a monthly amount\n"
    "  --yearly AMOUNT   work out every period from a yearly amount\n"
    "  --tax BRACKET     net amounts for a tax bracket in percent (15 for 15%)\n"
    "  --help            print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "Amounts take a full stop as the decimal point and are printed in the locale's\n"
    "currency format.";

constexpr std::string_view usageAfterWindowOptions = "\n"
                                                     "\n"
                                                     "Example: paytrove --yearly 52000 --tax 15\n";

std::string Usage() {
    return std::string(usageBeforeWindowOptions) + std::string(windowOptionsHelp) +
           std::string(usageAfterWindowOptions);
}

constexpr std::string_view usageHint = "Try \"paytrove --help\" for more information.\n";

constexpr std::string_view taxOption = "--tax";

// Everything after it is an argument, never an option, as in every GNU program.
constexpr std::string_view endOfOptions = "--";

TextAnswer UsageRefusal(std::string_view message) {
    TextAnswer answer = Refusal(message);
    answer.standardError += usageHint;
    return answer;
}

// The option's value when the argument is "name=value".
std::optional<std::string_view> AttachedValue(std::string_view argument, std::string_view name) {
    if (argument.size() > name.size() && argument.starts_with(name) &&
        argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    return std::nullopt;
}

std::optional<Period> FindPeriodOption(std::string_view argument) {
    for (Period period : allPeriods) {
        const std::string_view name = NamesOf(period).option;
        if (argument == name || AttachedValue(argument, name)) {
            return period;
        }
    }
    return std::nullopt;
}

// "--hourly, --daily, --weekly, --monthly and --yearly"
std::string PeriodOptionList() {
    std::string list;
    for (Period period : allPeriods) {
        if (period != allPeriods.front()) {
            list += period == allPeriods.back() ? " and " : ", ";
        }
        list += NamesOf(period).option;
    }
    return list;
}

// The arguments in UTF-8, as the rest of the program reads text.
std::vector<std::string> ArgumentsInUtf8(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    for (int at = 1; at < argc; ++at) {
        arguments.push_back(FromLocaleCharacterSet(argv[at]));
    }
    return arguments;
}

} // namespace

std::optional<TextAnswer> AnswerInText(int argc, const char* const argv[]) {
    const std::vector<std::string> arguments = ArgumentsInUtf8(argc, argv);
    std::optional<Period> period;
    std::string_view amount;
    std::optional<std::string_view> bracket;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (optionsEnded) {
            return UsageRefusal("unexpected argument " + QuotedArgument(argument));
        }
        // The value of one of our options: attached after "=", or the next argument.
        const auto valueOf = [&](std::string_view name) -> std::optional<std::string_view> {
            if (argument == name) {
                if (at + 1 < arguments.size()) {
                    return std::string_view(arguments[++at]);
                }
                return std::nullopt;
            }
            return AttachedValue(argument, name);
        };
        if (argument == endOfOptions) {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help") {
            return TextAnswer{Usage(), {}, exitAnswered};
        }
        if (argument == "--version") {
            const std::string nameAndVersion =
                std::string(programName) + " " + std::string(programVersion) + "\n";
            return TextAnswer{nameAndVersion, {}, exitAnswered};
        }
        if (const std::optional<Period> option = FindPeriodOption(argument)) {
            if (period) {
                return UsageRefusal("give only one of " + PeriodOptionList());
            }
            const std::string_view name = NamesOf(*option).option;
            const std::optional<std::string_view> value = valueOf(name);
            if (!value) {
                return UsageRefusal(std::string(name) + " needs an amount");
            }
            period = option;
            amount = *value;
            continue;
        }
        if (argument == taxOption || AttachedValue(argument, taxOption)) {
            if (bracket) {
                return UsageRefusal("give --tax only once");
            }
            bracket = valueOf(taxOption);
            if (!bracket) {
                return UsageRefusal("--tax needs a bracket");
            }
            continue;
        }
        if (const std::size_t taken = WindowOptionArguments(arguments, at)) {
            at += taken - 1;
            continue;
        }
        if (argument.starts_with("-") && argument.size() > 1) {
            return UsageRefusal("unknown option " + QuotedArgument(argument));
        }
        return UsageRefusal("unexpected argument " + QuotedArgument(argument));
    }
    if (period) {
        return PrintAmounts(*period, amount, bracket.value_or(""));
    }
    if (bracket) {
        return UsageRefusal("--tax needs one of " + PeriodOptionList());
    }
    return std::nullopt;
}

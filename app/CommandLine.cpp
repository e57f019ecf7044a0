#include "CommandLine.h"

#include "FormattedText.h"
#include "TerminalCharacterSet.h"
#include "PrintMode.h"
#include "ProgramCatalogue.h"
#include "ProgramIdentity.h"
#include "WindowOptions.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view usage =
    // TRANSLATORS: The help that "paytrove --help" prints: the command, what it does and its
    // options, in a terminal 80 characters wide. Keep the options and the command as they are,
    // translate what they do and the words AMOUNT and BRACKET, and keep the descriptions in one
    // column.
    N_("Usage: paytrove [OPTION]...\n"
       "Opens the pay calculator window; with a period option, prints what it would show.\n"
       "\n"
       "  --hourly AMOUNT   work out every period from an hourly amount\n"
       "  --daily AMOUNT    work out every period from a daily amount\n"
       "  --weekly AMOUNT   work out every period from a weekly amount\n"
       "  --monthly AMOUNT  work out every period from a monthly amount\n"
       "  --yearly AMOUNT   work out every period from a yearly amount\n"
       "  --tax BRACKET     net amounts for a tax bracket in percent (15 for 15%)\n"
       "  --help            print this help and exit\n"
       "  --version         print the version and exit\n");

constexpr std::string_view amountsNote =
    // TRANSLATORS: The paragraph after the options in "paytrove --help", in a terminal 80
    // characters wide: how amounts are given and written.
    N_("Amounts take a full stop as the decimal point and are printed in the locale's\n"
       "currency format.");

// TRANSLATORS: The last line of "paytrove --help": an example command, kept as it is.
constexpr std::string_view example = N_("Example: paytrove --yearly 52000 --tax 15");

// TRANSLATORS: Joins two sentences of one paragraph of "paytrove --help", as your language
// does.
constexpr std::string_view twoSentences = NC_("help sentences", "%s %s");

std::string Usage() {
    const Catalogue& catalogue = ProgramCatalogue();
    std::string notes(catalogue.Translate(amountsNote));
    if (!windowOptionsHelp.empty()) {
        notes = FilledText(catalogue.Translate(twoSentences),
                           {notes, catalogue.Translate(windowOptionsHelp)});
    }
    return std::string(catalogue.Translate(usage)) + "\n" + notes + "\n\n" +
           std::string(catalogue.Translate(example)) + "\n";
}

// TRANSLATORS: After each refusal of a command line, on a line of its own.
constexpr std::string_view usageHint = N_("Try \"paytrove --help\" for more information.");

constexpr std::string_view taxOption = "--tax";

// Everything after it is an argument, never an option, as in every GNU program.
constexpr std::string_view endOfOptions = "--";

// A refusal of the command line: the message's format translated, with its arguments.
TextAnswer UsageRefusal(std::string_view message,
                        std::initializer_list<std::string_view> arguments = {}) {
    const Catalogue& catalogue = ProgramCatalogue();
    TextAnswer answer = Refusal(FilledText(catalogue.Translate(message), arguments));
    answer.standardError.append(catalogue.Translate(usageHint)).append("\n");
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

// The refusals that list the five period options give them in period order.
TextAnswer PeriodOptionsRefusal(std::string_view message, std::string_view option = {}) {
    const auto name = [](Period period) { return NamesOf(period).option; };
    if (option.empty()) {
        return UsageRefusal(message,
                            {name(Period::hourly), name(Period::daily), name(Period::weekly),
                             name(Period::monthly), name(Period::yearly)});
    }
    return UsageRefusal(message,
                        {option, name(Period::hourly), name(Period::daily), name(Period::weekly),
                         name(Period::monthly), name(Period::yearly)});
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
            // TRANSLATORS: Refusal of a command line: %s is the argument, in double quotes.
            return UsageRefusal(N_("unexpected argument %s"), {QuotedArgument(argument)});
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
                // TRANSLATORS: Refusal of a command line with two period options; each %s is
                // one of the options, which stay as they are.
                return PeriodOptionsRefusal(N_("give only one of %s, %s, %s, %s and %s"));
            }
            const std::string_view name = NamesOf(*option).option;
            const std::optional<std::string_view> value = valueOf(name);
            if (!value) {
                // TRANSLATORS: Refusal of a command line: %s is the period option that
                // ends it without an amount ("--hourly").
                return UsageRefusal(N_("%s needs an amount"), {name});
            }
            period = option;
            amount = *value;
            continue;
        }
        if (argument == taxOption || AttachedValue(argument, taxOption)) {
            if (bracket) {
                // TRANSLATORS: Refusal of a command line: %s is the option "--tax", given twice.
                return UsageRefusal(N_("give %s only once"), {taxOption});
            }
            bracket = valueOf(taxOption);
            if (!bracket) {
                // TRANSLATORS: Refusal of a command line: %s is the option "--tax", which ends
                // it without a tax bracket.
                return UsageRefusal(N_("%s needs a bracket"), {taxOption});
            }
            continue;
        }
        if (const std::size_t taken = WindowOptionArguments(arguments, at)) {
            at += taken - 1;
            continue;
        }
        if (argument.starts_with("-") && argument.size() > 1) {
            // TRANSLATORS: Refusal of a command line: %s is the option, in double quotes.
            return UsageRefusal(N_("unknown option %s"), {QuotedArgument(argument)});
        }
        return UsageRefusal(N_("unexpected argument %s"), {QuotedArgument(argument)});
    }
    if (period) {
        return PrintAmounts(*period, amount, bracket.value_or(""));
    }
    if (bracket) {
        // TRANSLATORS: Refusal of a command line with a tax bracket but no amount: the first
        // %s is "--tax", the others the five period options, which stay as they are.
        return PeriodOptionsRefusal(N_("%s needs one of %s, %s, %s, %s and %s"), taxOption);
    }
    return std::nullopt;
}

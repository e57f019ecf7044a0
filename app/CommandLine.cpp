#include "CommandLine.h"

#include "CommandLineRequest.h"
#include "FormattedText.h"
#include "PrintMode.h"
#include "ProgramCatalogue.h"
#include "ProgramIdentity.h"
#include "WindowOptions.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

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

using Mistake = CommandLineRequest::Mistake;

// What fills a refusal's placeholders: first the argument or option at fault, where the
// message names one (in quotation marks when it is the user's own text), then the five period
// options in period order, where the message lists them.
enum class Culprit : std::uint8_t { none, asGiven, quoted };

struct MistakeMessage {
    Mistake mistake;
    std::string_view format;
    Culprit culprit;
    bool listsPeriodOptions;
};

// In the order in which the catalogues list them.
constexpr MistakeMessage mistakeMessages[] = {
    {Mistake::UnexpectedArgument,
     // TRANSLATORS: Refusal of a command line: %s is the argument, in quotation marks.
     N_("unexpected argument %s"), Culprit::quoted, false},
    {Mistake::TwoPeriodOptions,
     // TRANSLATORS: Refusal of a command line with two period options; each %s is
     // one of the options, which stay as they are.
     N_("give only one of %s, %s, %s, %s or %s"), Culprit::none, true},
    {Mistake::AmountMissing,
     // TRANSLATORS: Refusal of a command line: %s is the period option that
     // ends it without an amount ("--hourly").
     N_("%s needs an amount"), Culprit::asGiven, false},
    {Mistake::TaxTwice,
     // TRANSLATORS: Refusal of a command line: %s is the option "--tax", given twice.
     N_("give %s only once"), Culprit::asGiven, false},
    {Mistake::BracketMissing,
     // TRANSLATORS: Refusal of a command line: %s is the option "--tax", which ends
     // it without a tax bracket.
     N_("%s needs a bracket"), Culprit::asGiven, false},
    {Mistake::UnknownOption,
     // TRANSLATORS: Refusal of a command line: %s is the option, in quotation marks.
     N_("unknown option %s"), Culprit::quoted, false},
    {Mistake::PeriodMissing,
     // TRANSLATORS: Refusal of a command line with a tax bracket but no amount: the first
     // %s is "--tax", the others the five period options, which stay as they are.
     N_("%s needs one of %s, %s, %s, %s or %s"), Culprit::asGiven, true},
};

// A refusal of the command line: the message's format translated, with its arguments.
TextAnswer UsageRefusal(std::string_view message,
                        std::initializer_list<std::string_view> arguments) {
    const Catalogue& catalogue = ProgramCatalogue();
    TextAnswer answer = Refusal(FilledText(catalogue.Translate(message), arguments));
    answer.standardError.append(catalogue.Translate(usageHint)).append("\n");
    return answer;
}

TextAnswer MistakeRefusal(Mistake mistake, std::string_view culprit) {
    const MistakeMessage* message = std::begin(mistakeMessages);
    while (message->mistake != mistake) {
        ++message;
    }
    const std::string named =
        message->culprit == Culprit::quoted ? QuotedArgument(culprit) : std::string(culprit);
    if (!message->listsPeriodOptions) {
        return UsageRefusal(message->format, {named});
    }
    const auto option = [](Period period) { return NamesOf(period).option; };
    if (message->culprit == Culprit::none) {
        return UsageRefusal(message->format,
                            {option(Period::hourly), option(Period::daily), option(Period::weekly),
                             option(Period::monthly), option(Period::yearly)});
    }
    return UsageRefusal(message->format,
                        {named, option(Period::hourly), option(Period::daily),
                         option(Period::weekly), option(Period::monthly), option(Period::yearly)});
}

} // namespace

std::optional<TextAnswer> AnswerInText(const std::vector<std::string>& arguments) {
    const CommandLineRequest request = ReadCommandLine(arguments);
    switch (request.kind) {
    case CommandLineRequest::Kind::Window:
        return std::nullopt;
    case CommandLineRequest::Kind::Help:
        return TextAnswer{Usage(), {}, exitAnswered};
    case CommandLineRequest::Kind::Version:
        return TextAnswer{
            std::string(programName) + " " + std::string(programVersion) + "\n", {}, exitAnswered};
    case CommandLineRequest::Kind::Amounts:
        return PrintAmounts(request.period, request.amount, request.bracket);
    case CommandLineRequest::Kind::Mistake:
        return MistakeRefusal(request.mistake, request.culprit);
    }
    return std::nullopt;
}

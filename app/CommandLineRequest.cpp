/*
 * Turns the arguments into one request in a single pass from left to right. Help, the version or a
 * mistake ends the pass at once, whereas the period, amount and bracket are collected and judged
 * after the last argument. An option's value is taken whatever it looks like: "--tax --help" reads
 * "--help" as the bracket and ends as PeriodMissing. The request's texts are views, so the
 * argument vector must outlive it.
 */
#include "CommandLineRequest.h"

#include "WindowOptions.h"

#include <optional>

namespace {

using Kind = CommandLineRequest::Kind;
using Mistake = CommandLineRequest::Mistake;

constexpr std::string_view taxOption = "--tax";

// Everything after it is an argument, never an option, as in every GNU program.
constexpr std::string_view endOfOptions = "--";

CommandLineRequest Request(Kind kind) {
    CommandLineRequest request;
    request.kind = kind;
    return request;
}

CommandLineRequest Refused(Mistake mistake, std::string_view culprit = {}) {
    CommandLineRequest request = Request(Kind::Mistake);
    request.mistake = mistake;
    request.culprit = culprit;
    return request;
}

// The option's value when the argument is "name=value".
std::optional<std::string_view> AttachedValue(std::string_view argument, std::string_view name) {
    // The size test keeps the index in range. "--tax=15" gives "15", "--tax=" an empty value
    // rather than none, and "--taxes" nothing.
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

} // namespace

CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments) {
    std::optional<Period> period;
    std::string_view amount;
    std::optional<std::string_view> bracket;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // Even "--help" or a second "--" is refused here; a "--" that comes last changes nothing.
        if (optionsEnded) {
            return Refused(Mistake::UnexpectedArgument, argument);
        }
        // The value of one of our options: attached after "=", or the next argument.
        const auto valueOf = [&](std::string_view name) -> std::optional<std::string_view> {
            if (argument == name) {
                if (at + 1 < arguments.size()) {
                    // Moves the loop's own index past the value, so call valueOf at most once for
                    // each argument.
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
            return Request(Kind::Help);
        }
        if (argument == "--version") {
            return Request(Kind::Version);
        }
        if (const std::optional<Period> option = FindPeriodOption(argument)) {
            // Tested before the value is read, so a second period option is reported as such even
            // when its amount is missing. Repeating the same option counts too.
            if (period) {
                return Refused(Mistake::TwoPeriodOptions);
            }
            const std::string_view name = NamesOf(*option).option;
            const std::optional<std::string_view> value = valueOf(name);
            if (!value) {
                return Refused(Mistake::AmountMissing, name);
            }
            period = option;
            amount = *value;
            continue;
        }
        if (argument == taxOption || AttachedValue(argument, taxOption)) {
            if (bracket) {
                return Refused(Mistake::TaxTwice, taxOption);
            }
            bracket = valueOf(taxOption);
            if (!bracket) {
                return Refused(Mistake::BracketMissing, taxOption);
            }
            continue;
        }
        // The count includes the argument itself, which the loop's own step passes: for "-style"
        // and its value it is 2, so one more is skipped here.
        if (const std::size_t taken = WindowOptionArguments(arguments, at)) {
            at += taken - 1;
            continue;
        }
        // A lone "-" and an empty argument are not options and fall through to the refusal below.
        if (argument.starts_with("-") && argument.size() > 1) {
            return Refused(Mistake::UnknownOption, argument);
        }
        return Refused(Mistake::UnexpectedArgument, argument);
    }
    if (period) {
        CommandLineRequest request = Request(Kind::Amounts);
        request.period = *period;
        request.amount = amount;
        // From here on, "--tax=" and no bracket at all look the same.
        request.bracket = bracket.value_or("");
        return request;
    }
    if (bracket) {
        return Refused(Mistake::PeriodMissing, taxOption);
    }
    return Request(Kind::Window);
}

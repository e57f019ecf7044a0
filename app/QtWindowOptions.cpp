#include "WindowOptions.h"

#include "TextMarkers.h"

namespace {

// Qt's own options, each of which Qt also takes with two dashes. Those that take a value
// take the next argument; -style, -stylesheet and -qmljsdebugger also take it after "=".
struct QtOption {
    std::string_view name;
    bool takesValue;
};

constexpr QtOption qtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-display", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-name", true},
    {"-visual", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-testability", false},
    {"-sync", false},
    {"-nograb", false},
    {"-dograb", false},
};

constexpr std::string_view qtOptionsWithEquals[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// What Qt makes of an argument: "--name" as "-name".
std::string_view AsQtReads(std::string_view argument) {
    return argument.starts_with("--") ? argument.substr(1) : argument;
}

const QtOption* FindQtOption(std::string_view argument) {
    const std::string_view name = AsQtReads(argument);
    for (const QtOption& option : qtOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

bool IsQtOptionWithValue(std::string_view argument) {
    const std::string_view name = AsQtReads(argument);
    for (std::string_view prefix : qtOptionsWithEquals) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::size_t WindowOptionArguments(const std::vector<std::string>& arguments, std::size_t at) {
    const std::string_view argument = arguments[at];
    if (const QtOption* option = FindQtOption(argument)) {
        return option->takesValue && at + 1 < arguments.size() ? 2 : 1;
    }
    return IsQtOptionWithValue(argument) ? 1 : 0;
}

const std::string_view windowOptionsHelp =
    // TRANSLATORS: A sentence of "paytrove --help", after the one on amounts: the window
    // toolkit's options, which stay as they are, are handed on to the window.
    N_("Qt's own options (-platform, -style, ...) go to the window.");

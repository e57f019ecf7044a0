/*
 * Prepares the currency settings and the catalogue, then answers command lines that ask for text.
 */
#include "LocaleStartUp.h"

#include "CommandLine.h"
#include "LocaleCharacterSet.h"
#include "ProgramCatalogue.h"
#include "RegionalSettings.h"

const GettextCatalogue& StartInTheEnvironment() {
    ReadCurrencySettings();
    static const GettextCatalogue catalogue(ProgramLocaleFolder());
    ChooseCatalogue(catalogue);
    return catalogue;
}

std::optional<int> AnswerTextMode(int argc, char* argv[]) {
    // The answer owns its strings, so it outlives the temporary converted arguments.
    if (const std::optional<TextAnswer> answer =
            AnswerInText(ArgumentsFromLocaleCharacterSet(argc, argv))) {
        return WriteAnswer(*answer);
    }
    return std::nullopt;
}

#pragma once

#include "Catalogue.h"

#include <string>

// The catalogue of the language that the environment asks for, as GNU gettext chooses it:
// LANGUAGE (unless the messages' locale is C), then LC_ALL, LC_MESSAGES and LANG. The compiled
// catalogues are looked for beside the program, in share/locale above its folder, so that the
// build tree, /usr/local and /usr all find their own. Amounts are not its business: they
// follow LC_MONETARY and LC_NUMERIC (LocaleCurrencySettings).
class GettextCatalogue final : public Catalogue {
public:
    // Sets the messages' locale from the environment and binds the program's catalogues.
    explicit GettextCatalogue(const std::string& localeFolder);

    std::string_view Translate(std::string_view marked) const override;
    std::string_view Plural(const PluralText& text, unsigned long count) const override;

    // The language of the catalogue that gettext chose ("de", "pt_BR"), or empty where it
    // found none and the program speaks its own English.
    std::string Language() const;
};

// Where the running program's compiled catalogues lie: the first share/locale that holds
// them, from the program's folder up, or the system's.
std::string ProgramLocaleFolder();

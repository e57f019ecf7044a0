#pragma once

#include "Catalogue.h"

// The catalogue the program speaks in, which start-up chooses once for the windows and the
// command line to hand on; English until then. The core itself is only ever handed one.

namespace program_catalogue_detail {
inline const Catalogue*& Chosen() {
    static const Catalogue* chosen = &English();
    return chosen;
}
} // namespace program_catalogue_detail

inline const Catalogue& ProgramCatalogue() {
    return *program_catalogue_detail::Chosen();
}

// Makes everything made from now on speak in the catalogue's language; it has to outlive it.
inline void ChooseCatalogue(const Catalogue& catalogue) {
    program_catalogue_detail::Chosen() = &catalogue;
}

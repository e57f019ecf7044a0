#pragma once

#include "Catalogue.h"

// The catalogue of the user's display language: the first of the user's preferred display
// languages (GetUserPreferredUILanguages), after those of LANGUAGE where it is set as gettext
// reads it everywhere ("de:fr"), with a catalogue among the program's resources,
// falling back by region (pt-BR, pt_BR, pt), and at last the program's own English. The
// catalogues travel inside the program as RCDATA resources named CATALOGUE_<language>.
// Read once; valid until the program ends.
const Catalogue& WindowsCatalogue();

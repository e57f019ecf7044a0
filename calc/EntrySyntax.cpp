#include "EntrySyntax.h"

Entry ParseEntry(std::string_view) { return {}; }

#pragma once

#include "CurrencySettings.h"

// The settings of the named POSIX locale ("" names the one the environment selects),
// mapped onto the six fields; any item the locale cannot supply keeps its default.
// Leaves the process-wide C library locale untouched.
CurrencySettings CurrencySettingsOfLocale(const char* localeName);

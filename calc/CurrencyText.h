#pragma once

#include "CurrencySettings.h"
#include "Extended.h"

#include <string>

// The currency text of a finite value: 18 significant digits, rounded to the settings'
// decimals with halves away from zero, grouped and laid out by the settings' patterns;
// magnitudes of 10^18 and more take the plain exponent form.
std::string CurrencyText(Extended value, const CurrencySettings& settings);

// The same under the process-wide settings.
std::string CurrencyText(Extended value);

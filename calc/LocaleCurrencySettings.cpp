/*
 * Every locale gets value-initialized CurrencySettings, which ReadCurrencySettings assigns to
 * ProcessCurrencySettings().
 */
#include "LocaleCurrencySettings.h"

CurrencySettings CurrencySettingsOfLocale(const char*) { return {}; }

void ReadCurrencySettings() { ProcessCurrencySettings() = CurrencySettingsOfLocale(""); }

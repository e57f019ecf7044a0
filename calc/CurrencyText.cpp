#include "CurrencyText.h"

std::string CurrencyText(Extended, const CurrencySettings&) { return {}; }

std::string CurrencyText(Extended value) { return CurrencyText(value, ProcessCurrencySettings()); }

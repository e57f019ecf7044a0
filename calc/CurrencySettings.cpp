/*
 * Keeps one settings record, built on first call, that callers change in place.
 */
#include "CurrencySettings.h"

CurrencySettings& ProcessCurrencySettings() {
    static CurrencySettings settings;
    return settings;
}

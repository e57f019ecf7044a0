#pragma once

#include "CurrencySettings.h"

// For the life of the object the process-wide currency settings are $ ahead, two decimals,
// comma groups, "." before the decimals and negatives in parentheses; afterwards they are
// what they were.
class FixedCurrencySettings {
public:
    FixedCurrencySettings() : saved(ProcessCurrencySettings()) {
        ProcessCurrencySettings() = CurrencySettings{"$", 0, 0, ",", ".", 2};
    }
    ~FixedCurrencySettings() { ProcessCurrencySettings() = saved; }
    FixedCurrencySettings(const FixedCurrencySettings&) = delete;
    FixedCurrencySettings& operator=(const FixedCurrencySettings&) = delete;

private:
    CurrencySettings saved;
};

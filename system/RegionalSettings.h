#pragma once

// Refills the process-wide currency settings (calc/CurrencySettings.h) from the platform's
// regional settings: the environment's locale on Linux (linux/LocaleCurrencySettings), the
// user's regional format on Windows (windows/WindowsCurrencySettings).
void ReadCurrencySettings();

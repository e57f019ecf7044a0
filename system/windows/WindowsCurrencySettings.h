#pragma once

#include "CurrencySettings.h"

// The six settings of the user's own regional format, the user's changes to it included,
// as Windows gives them; any item that cannot be read keeps its default.
CurrencySettings CurrencySettingsOfUser();

// What a window does with WM_SETTINGCHANGE: when the area that changed (the message's text,
// which may be absent) is the regional settings, "intl", refills the process-wide record and
// returns true. Texts already shown keep their format; the next currency text follows the
// new settings.
bool ReadCurrencySettingsOnSettingChange(const wchar_t* area);

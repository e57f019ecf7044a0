#include "WindowsCurrencySettings.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace {

// Changes the user's currency symbol as the regional settings' dialog does, for the life of
// the object, and puts the old one back afterwards.
class UserCurrencySymbol {
public:
    explicit UserCurrencySymbol(const wchar_t* symbol) {
        wchar_t old[100] = {};
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SCURRENCY, old, 100);
        saved = old;
        changed = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, symbol) != 0;
    }
    ~UserCurrencySymbol() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, saved.c_str()); }
    UserCurrencySymbol(const UserCurrencySymbol&) = delete;
    UserCurrencySymbol& operator=(const UserCurrencySymbol&) = delete;

    bool changed = false;

private:
    std::wstring saved;
};

// Only a change of the regional settings refills the record; any other area leaves it, so a
// text shown before keeps its format and the next follows the settings read last.
TEST(WindowsCurrencySettingsTest, RereadsOnlyWhenTheRegionalSettingsChange) {
    ReadCurrencySettings();
    const CurrencySettings before = ProcessCurrencySettings();
    const UserCurrencySymbol symbol(L"\u20AC\u20AC");
    ASSERT_TRUE(symbol.changed);

    for (const wchar_t* area :
         {static_cast<const wchar_t*>(nullptr), L"", L"Environment", L"Policy", L"intl2", L"int"}) {
        EXPECT_FALSE(ReadCurrencySettingsOnSettingChange(area));
        EXPECT_EQ(ProcessCurrencySettings(), before);
    }
    EXPECT_TRUE(ReadCurrencySettingsOnSettingChange(L"intl"));
    CurrencySettings expected = before;
    expected.Symbol = "\xE2\x82\xAC\xE2\x82\xAC";
    EXPECT_EQ(ProcessCurrencySettings(), expected);
    EXPECT_EQ(CurrencySettingsOfUser(), expected);
}

} // namespace

#include "RegionalSettings.h"
#include "WindowsCurrencySettings.h"
#include "CurrencyText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// Changes the user's regional format as the regional settings' dialog does (in the user's
// registry key, which Windows reads back at once), and puts the old values back afterwards.
class UserFormat {
public:
    UserFormat() = default;
    ~UserFormat() {
        for (const auto& [item, value] : saved)
            SetLocaleInfoW(LOCALE_USER_DEFAULT, item, value.c_str());
    }
    UserFormat(const UserFormat&) = delete;
    UserFormat& operator=(const UserFormat&) = delete;

    void Set(LCTYPE item, const std::wstring& value) {
        if (!saved.contains(item)) {
            wchar_t old[100] = {};
            GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, old, 100);
            saved[item] = old;
        }
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, item, value.c_str()));
    }

private:
    std::map<LCTYPE, std::wstring> saved;
};

// $, two decimals, "," and ".", and the two layouts given.
void SetPlainFormat(UserFormat& format, const wchar_t* positive, const wchar_t* negative) {
    format.Set(LOCALE_SCURRENCY, L"$");
    format.Set(LOCALE_ICURRDIGITS, L"2");
    format.Set(LOCALE_STHOUSAND, L",");
    format.Set(LOCALE_SDECIMAL, L".");
    format.Set(LOCALE_ICURRENCY, positive);
    format.Set(LOCALE_INEGCURR, negative);
}

// Windows numbers the layouts as the currency text does, so each comes out as documented.
TEST(WindowsCurrencySettingsTest, EveryLayoutAsWindowsNumbersIt) {
    const std::vector<std::string> positive = {"$5.00", "5.00$", "$ 5.00", "5.00 $"};
    const std::vector<std::string> negative = {
        "($5.00)", "-$5.00",  "$-5.00",  "$5.00-",  "(5.00$)", "-5.00$",  "5.00-$",   "5.00$-",
        "-5.00 $", "-$ 5.00", "5.00 $-", "$ 5.00-", "$ -5.00", "5.00- $", "($ 5.00)", "(5.00 $)"};
    UserFormat format;
    for (std::size_t pattern = 0; pattern < positive.size(); ++pattern) {
        SetPlainFormat(format, std::to_wstring(pattern).c_str(), L"0");
        EXPECT_EQ(CurrencyText(5, CurrencySettingsOfUser()), positive[pattern]) << pattern;
    }
    for (std::size_t pattern = 0; pattern < negative.size(); ++pattern) {
        SetPlainFormat(format, L"0", std::to_wstring(pattern).c_str());
        EXPECT_EQ(CurrencyText(-5, CurrencySettingsOfUser()), negative[pattern]) << pattern;
    }
}

struct FallbackCase {
    std::map<LCTYPE, std::wstring> values;
    CurrencySettings settings;
};

// Values out of range or unreadable fall back by the reading rules: a number is kept in one
// byte (257 is 1, -1 is 255), what is no whole number of 32 bits is 0, and a separator must be
// one character. Layouts beyond the tables act as their last rows in the currency text.
TEST(WindowsCurrencySettingsTest, ValuesOutOfRangeFallBack) {
    const FallbackCase cases[] = {
        {{{LOCALE_ICURRENCY, L"7"},
          {LOCALE_INEGCURR, L"257"},
          {LOCALE_ICURRDIGITS, L"two"},
          {LOCALE_STHOUSAND, L""},
          {LOCALE_SDECIMAL, L".."}},
         {"$", 7, 1, ",", ".", 0}},
        {{{LOCALE_ICURRENCY, L"+2"},
          {LOCALE_INEGCURR, L"-241"},
          {LOCALE_ICURRDIGITS, L"99999999999"},
          {LOCALE_STHOUSAND, L"'"},
          {LOCALE_SDECIMAL, L","}},
         {"$", 2, 15, "'", ",", 0}},
        {{{LOCALE_ICURRENCY, L"3 "},
          {LOCALE_INEGCURR, L"-"},
          {LOCALE_ICURRDIGITS, L"-1"},
          {LOCALE_STHOUSAND, L"\u2019"},
          {LOCALE_SDECIMAL, L"\U0001D7D8"}},
         {"$", 0, 0, "\xE2\x80\x99", "\xF0\x9D\x9F\x98", 255}},
        {{{LOCALE_ICURRENCY, L"2147483647"},
          {LOCALE_INEGCURR, L"-2147483648"},
          {LOCALE_ICURRDIGITS, L"2147483648"}},
         {"$", 255, 0, ",", ".", 0}},
    };
    for (const FallbackCase& c : cases) {
        UserFormat format;
        SetPlainFormat(format, L"0", L"0");
        for (const auto& [item, value] : c.values)
            format.Set(item, value);
        EXPECT_EQ(CurrencySettingsOfUser(), c.settings);
    }
}

// Only a change of the regional settings refills the record; any other area leaves it, so a
// text shown before keeps its format and the next follows the settings read last.
TEST(WindowsCurrencySettingsTest, RereadsOnlyWhenTheRegionalSettingsChange) {
    ReadCurrencySettings();
    const CurrencySettings before = ProcessCurrencySettings();
    UserFormat format;
    format.Set(LOCALE_SCURRENCY, L"\u20AC\u20AC");

    for (const wchar_t* area :
         {static_cast<const wchar_t*>(nullptr), L"", L"Environment", L"Policy", L"intl2", L"int"}) {
        EXPECT_FALSE(ReadCurrencySettingsOnSettingChange(area));
        EXPECT_EQ(ProcessCurrencySettings(), before);
    }
    EXPECT_TRUE(ReadCurrencySettingsOnSettingChange(L"intl"));
    CurrencySettings expected = before;
    expected.Symbol = "\xE2\x82\xAC\xE2\x82\xAC";
    EXPECT_EQ(ProcessCurrencySettings(), expected);
}

} // namespace

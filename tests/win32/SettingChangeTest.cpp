/*
 * Changes the currency symbol in the user's locale and checks when the calculator takes it up: on
 * the \"intl\" message, and only for amounts written afterwards.
 */
#include "WindowTestSupport.h"

#include "CalculatorWindow.h"
#include "CurrencySettings.h"

#include <gtest/gtest.h>

namespace {

// Control Panel writes the user's format and then tells every window that "intl" changed.
void ChangeCurrencySymbol(const wchar_t* symbol) {
    // This writes the user's own settings, which outlast the process, so the caller has to put the
    // old symbol back.
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, symbol);
    SendMessageW(MainForm->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
}

std::wstring CurrencySymbol() {
    wchar_t symbol[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, symbol, 16);
    return symbol;
}

TEST(SettingChange, TheNextAmountFollowsTheNewSettingsAndShownTextsStay) {
    RestartForms();
    const std::wstring saved = CurrencySymbol();
    Enter(MainForm->Hrly, L"10");
    ASSERT_EQ(Text(MainForm->Hrly), L"$10.00");

    // Another area's change reads nothing.
    SendMessageW(MainForm->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"));
    EXPECT_EQ(ProcessCurrencySettings().Symbol, "$");

    ChangeCurrencySymbol(L"\u20ac");
    const std::string read = ProcessCurrencySettings().Symbol;
    ChangeCurrencySymbol(saved.c_str());
    // Putting the locale back sent the message a second time, which reads the old symbol again;
    // the copy brings the euro back for the amounts below.
    ProcessCurrencySettings().Symbol = read;
    EXPECT_EQ(read, "\xE2\x82\xAC");
    EXPECT_EQ(Text(MainForm->Hrly), L"$10.00");
    Enter(MainForm->Dly, L"80");
    EXPECT_NE(Text(MainForm->Hrly).find(L"\u20ac"), std::wstring::npos) << Text(MainForm->Hrly);
    EXPECT_EQ(Text(MainForm->Hrly).find(L"$"), std::wstring::npos);
}

} // namespace

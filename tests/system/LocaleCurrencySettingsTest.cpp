/*
 * Checks how currency settings are read from the C library's locale data, using locales really
 * present on the machine. A table pairs locale names with the settings expected of them, and a
 * parameterised test runs each row by name. A second fixture clears the locale variables, so its
 * tests can choose the locale through the environment and check both the direct reading and the
 * record that ReadCurrencySettings refills. That environment and that record are shared by the
 * whole process, so the fixture saves them before a test and puts them back after it. The last
 * test checks that reading leaves the active process and thread locales as they were.
 */
#include "LocaleCurrencySettings.h"
#include "RegionalSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <locale.h>

namespace {

// Expected wherever a locale supplies nothing or cannot be opened. The table below copies it while
// it is being initialised, so it has to stay above that table.
const CurrencySettings Defaults{};

// Compares field by field so that a failure names the field, not a byte dump.
void ExpectSettings(const CurrencySettings& actual, const CurrencySettings& expected) {
    EXPECT_EQ(actual.Symbol, expected.Symbol);
    // The unary plus turns the one-byte number into an int; without it a failure would print
    // layout 12 as a control character.
    EXPECT_EQ(+actual.PositivePattern, +expected.PositivePattern);
    EXPECT_EQ(+actual.NegativePattern, +expected.NegativePattern);
    EXPECT_EQ(actual.GroupSeparator, expected.GroupSeparator);
    EXPECT_EQ(actual.DecimalPoint, expected.DecimalPoint);
    EXPECT_EQ(+actual.Decimals, +expected.Decimals);
}

// Tries to open all categories under the name, and a null handle means that at least one could not
// be loaded. The null base asks for a new locale object, which belongs to this function and is
// freed before it returns.
bool IsInstalled(const char* name) {
    const locale_t handle = newlocale(LC_ALL_MASK, name, locale_t{});
    if (handle == locale_t{})
        return false;
    freelocale(handle);
    return true;
}

struct LocaleCase {
    const char* name;
    CurrencySettings expected;
};

// Takes plain ints so that the rows stay short. The casts are needed because braces refuse to
// narrow an int to one byte; the values are positional, so two swapped layouts would still
// compile.
CurrencySettings Settings(const char* symbol, int positive, int negative, const char* group,
                          const char* decimalPoint, int decimals) {
    return {symbol,
            static_cast<std::uint8_t>(positive),
            static_cast<std::uint8_t>(negative),
            group,
            decimalPoint,
            static_cast<std::uint8_t>(decimals)};
}

// One character but three bytes in UTF-8, which is why separators are strings and not single
// chars.
const char* const NarrowNoBreakSpace = "\u202F";
const char* const RightSingleQuote = "\u2019";

// The numbers are the positive layout, the negative layout and the decimals. For de_DE.UTF-8,
// layout 3 puts the symbol after a blank, as in "5,00 €", and layout 8 adds a leading sign, as in
// "-5,00 €".
const std::vector<LocaleCase> InstalledLocales{
    {"en_US.UTF-8", Settings("$", 0, 1, ",", ".", 2)},
    {"de_DE.UTF-8", Settings("\u20AC", 3, 8, ".", ",", 2)},
    {"fr_FR.UTF-8", Settings("\u20AC", 3, 8, NarrowNoBreakSpace, ",", 2)},
    {"ja_JP.UTF-8", Settings("\uFFE5", 0, 2, ",", ".", 0)},
    {"nl_NL.UTF-8", Settings("\u20AC", 2, 12, ".", ",", 2)},
    {"de_CH.UTF-8", Settings("CHF", 2, 12, RightSingleQuote, ".", 2)}, // prints "CHF- 5.00"
    {"fr_CH.UTF-8", Settings("CHF", 2, 12, RightSingleQuote, ".", 2)},
    {"sv_SE.UTF-8", Settings("kr", 3, 8, NarrowNoBreakSpace, ",", 2)},
    {"pt_BR.UTF-8", Settings("R$", 2, 9, ".", ",", 2)},
    {"en_GB.UTF-8", Settings("\u00A3", 0, 1, ",", ".", 2)},
    {"nb_NO.UTF-8", Settings("kr", 0, 2, NarrowNoBreakSpace, ",", 2)},
    {"nn_NO.UTF-8", Settings("kr", 2, 1, NarrowNoBreakSpace, ",", 2)},
    {"da_DK.UTF-8", Settings("kr.", 2, 12, ".", ",", 2)},
    {"fr_CA.UTF-8", Settings("$", 3, 15, NarrowNoBreakSpace, ",", 2)}, // parentheses
    {"en_HK.UTF-8", Settings("HK$", 0, 0, ",", ".", 2)},               // parentheses
    {"he_IL.UTF-8", Settings("\u20AA", 2, 11, ",", ".", 2)},           // trailing sign
    {"lv_LV.UTF-8", Settings("\u20AC", 2, 9, NarrowNoBreakSpace, ",", 2)},
    {"kk_KZ.UTF-8", Settings("\u20B8", 1, 8, NarrowNoBreakSpace, ",", 2)}, // "5₸" but "-5 ₸"
    {"ckb_IQ", Settings("\u062F.\u0639", 2, 11, ",", ".", 3)},             // "+" for positives
    // No group separator for plain numbers, and "," as the decimal point: the grouping of
    // money stands in, or else ".".
    {"pt_PT.UTF-8", Settings("\u20AC", 3, 8, ".", ",", 2)},
    {"bg_BG.UTF-8", Settings("\u043B\u0432.", 3, 8, NarrowNoBreakSpace, ",", 2)},
    {"kab_DZ", Settings("DA", 3, 8, ".", ",", 2)},
    {"sr_RS@latin", Settings("din", 2, 9, ".", ",", 0)},
    // No group separator for plain numbers, and "." as the decimal point: the default stays,
    // even where money is grouped otherwise.
    {"aa_DJ.UTF-8", Settings("Fdj", 0, 1, ",", ".", 2)},
    {"ps_AF", Settings("\u060B", 3, 8, "\u066C", "\u066B", 0)},
    // Locales in other character sets still give UTF-8.
    {"de_DE@euro", Settings("\u20AC", 3, 8, ".", ",", 2)},
    {"de_DE", Settings("EUR", 3, 8, ".", ",", 2)},
    {"fr_FR", Settings("EUR", 3, 8, "\u00A0", ",", 2)},
    {"ja_JP.eucjp", Settings("\uFFE5", 0, 2, ",", ".", 0)},
    // Locales that supply nothing.
    {"C", Defaults},
    {"POSIX", Defaults},
    {"C.UTF-8", Defaults},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const LocaleCase& item, std::ostream* out) {
    *out << item.name;
}

class InstalledLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(InstalledLocale, GivesItsSettings) {
    const LocaleCase& item = GetParam();
    // Stops here for a missing locale, since the expected fallback to defaults would otherwise
    // look like a wrong reading, or let a row that expects defaults pass.
    ASSERT_TRUE(IsInstalled(item.name)) << item.name << " is not installed";
    ExpectSettings(CurrencySettingsOfLocale(item.name), item.expected);
}

INSTANTIATE_TEST_SUITE_P(LocaleCurrencySettings, InstalledLocale,
                         testing::ValuesIn(InstalledLocales),
                         [](const testing::TestParamInfo<LocaleCase>& param) {
                             std::string name = param.param.name;
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique. "de_DE@euro" becomes "de_DE_euro", so two rows whose
                             // names differ only in punctuation would clash.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// One name has the form of a locale and the other does not; both must end in the defaults.
TEST(LocaleCurrencySettings, UnknownLocaleGivesDefaults) {
    ExpectSettings(CurrencySettingsOfLocale("xx_YY.UTF-8"), Defaults);
    ExpectSettings(CurrencySettingsOfLocale("not a locale"), Defaults);
}

// Sets the locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment : public testing::Test {
protected:
    // Every variable that newlocale consults, so that a stray one from outside cannot spoil a case.
    static constexpr std::array<const char*, 14> Names{
        "LC_ALL",       "LC_CTYPE",       "LC_NUMERIC",        "LC_TIME", "LC_COLLATE",
        "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",          "LC_NAME", "LC_ADDRESS",
        "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG"};

    void SetUp() override {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // Copies the text, because changing the environment may invalidate the pointer from
            // getenv. An empty optional records that the variable was unset, which differs from
            // set but empty.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        savedSettings_ = ProcessCurrencySettings();
    }

    void TearDown() override {
        // Relies on saved_ holding one entry for each name, in the order of Names.
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (saved_[i])
                setenv(Names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(Names[i]);
        }
        ProcessCurrencySettings() = savedSettings_;
    }

    // Null removes the variable, so a case can undo what the case before it set.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::vector<std::optional<std::string>> saved_;
    CurrencySettings savedSettings_;
};

TEST_F(LocaleEnvironment, EachItemComesFromItsOwnCategory) {
    struct Case {
        const char* all;
        const char* monetary;
        const char* numeric;
        const char* lang;
        CurrencySettings expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Defaults},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Settings("\u20AC", 3, 8, ".", ",", 2)},
        // Symbol, layouts and decimals from the monetary category, separators from the numeric.
        {nullptr, "de_DE.UTF-8", nullptr, "en_US.UTF-8", Settings("\u20AC", 3, 8, ",", ".", 2)},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", nullptr, Settings("$", 0, 1, ".", ",", 2)},
        {nullptr, "de_DE@euro", "fr_FR.UTF-8", "C",
         Settings("\u20AC", 3, 8, NarrowNoBreakSpace, ",", 2)},
        // LC_ALL overrides the single categories.
        {"ja_JP.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", nullptr,
         Settings("\uFFE5", 0, 2, ",", ".", 0)},
        // One category that cannot be opened spoils the whole locale.
        {nullptr, "xx_YY.UTF-8", nullptr, "en_US.UTF-8", Defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LC_ALL=" << (c.all ? c.all : "-")
                                        << " LC_MONETARY=" << (c.monetary ? c.monetary : "-")
                                        << " LC_NUMERIC=" << (c.numeric ? c.numeric : "-")
                                        << " LANG=" << (c.lang ? c.lang : "-"));
        // Each case sets or clears all four variables, so nothing carries over from the previous
        // row.
        Set("LC_ALL", c.all);
        Set("LC_MONETARY", c.monetary);
        Set("LC_NUMERIC", c.numeric);
        Set("LANG", c.lang);
        ExpectSettings(CurrencySettingsOfLocale(""), c.expected);
    }
}

TEST_F(LocaleEnvironment, ReadingFollowsTheEnvironment) {
    Set("LC_ALL", "en_US.UTF-8");
    ReadCurrencySettings();
    // A copy, because the next reading refills the record itself.
    const CurrencySettings first = ProcessCurrencySettings();
    ReadCurrencySettings();
    EXPECT_EQ(ProcessCurrencySettings(), first);
    ExpectSettings(first, Settings("$", 0, 1, ",", ".", 2));

    Set("LC_ALL", "de_DE.UTF-8");
    ReadCurrencySettings();
    ExpectSettings(ProcessCurrencySettings(), Settings("\u20AC", 3, 8, ".", ",", 2));

    // A failed reading must replace the German settings with the defaults, not leave them
    // standing.
    Set("LC_ALL", "xx_YY.UTF-8");
    ReadCurrencySettings();
    ExpectSettings(ProcessCurrencySettings(), Defaults);
}

TEST_F(LocaleEnvironment, LeavesTheProcessAndThreadLocalesAlone) {
    // Kept as a string because a later setlocale call may overwrite the text it returned.
    const std::string original = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr);
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const locale_t threadBefore = uselocale(locale_t{});

    // The environment now differs from the active locale, so a reading that adopted the
    // environment would show. The calls below cover both a locale that opens and one that does
    // not.
    Set("LC_ALL", "de_DE.UTF-8");
    ReadCurrencySettings();
    CurrencySettingsOfLocale("fr_FR.UTF-8");
    CurrencySettingsOfLocale("xx_YY.UTF-8");

    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    EXPECT_EQ(uselocale(locale_t{}), threadBefore);
    // Under de_DE.UTF-8 these would be the euro sign and a comma.
    EXPECT_STREQ(std::localeconv()->currency_symbol, "$");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    // The fixture restores variables and the record but not the active locale, so the test does
    // that itself.
    std::setlocale(LC_ALL, original.c_str());
}

} // namespace

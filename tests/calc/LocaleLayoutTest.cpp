#include "CurrencyText.h"
#include "LocaleCurrencySettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include <sys/wait.h>

// While LOCPATH is set, the C library's newlocale (glibc 2.36) keeps the list of locale
// directories it builds from it on every call and never frees it; under LeakSanitizer that one
// allocation is the C library's, not Paytrove's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}

namespace {

// One way a locale can place the currency symbol and the sign, and the layouts Paytrove must
// take for it, with what those write for 5 and -5 (symbol $, two decimals).
struct Placement {
    int symbolFirst;  // cs_precedes
    int space;        // sep_by_space
    int signPosition; // sign_posn
    int positive;
    int negative;
    const char* positiveText;
    const char* negativeText;
};

// Every placement a locale can ask for. Where no layout is the locale's own printing (shown
// beside the row), the nearest keeps the space between symbol and number and the side of
// the sign; only a space beside the sign moves or goes.
const Placement Placements[] = {
    {0, 0, 0, 1, 4, "5.00$", "(5.00$)"},
    {0, 0, 1, 1, 5, "5.00$", "-5.00$"},
    {0, 0, 2, 1, 7, "5.00$", "5.00$-"},
    {0, 0, 3, 1, 6, "5.00$", "5.00-$"},
    {0, 0, 4, 1, 7, "5.00$", "5.00$-"},
    {0, 1, 0, 3, 15, "5.00 $", "(5.00 $)"},
    {0, 1, 1, 3, 8, "5.00 $", "-5.00 $"},
    {0, 1, 2, 3, 10, "5.00 $", "5.00 $-"},
    {0, 1, 3, 3, 13, "5.00 $", "5.00- $"}, // the locale: "5.00 -$"
    {0, 1, 4, 3, 10, "5.00 $", "5.00 $-"},
    {0, 2, 0, 1, 4, "5.00$", "(5.00$)"},
    {0, 2, 1, 1, 5, "5.00$", "-5.00$"}, // the locale: "- 5.00$"
    {0, 2, 2, 1, 7, "5.00$", "5.00$-"}, // the locale: "5.00$ -"
    {0, 2, 3, 3, 13, "5.00 $", "5.00- $"},
    {0, 2, 4, 1, 7, "5.00$", "5.00$-"}, // the locale: "5.00$ -"
    {1, 0, 0, 0, 0, "$5.00", "($5.00)"},
    {1, 0, 1, 0, 1, "$5.00", "-$5.00"},
    {1, 0, 2, 0, 3, "$5.00", "$5.00-"},
    {1, 0, 3, 0, 1, "$5.00", "-$5.00"},
    {1, 0, 4, 0, 2, "$5.00", "$-5.00"},
    {1, 1, 0, 2, 14, "$ 5.00", "($ 5.00)"},
    {1, 1, 1, 2, 9, "$ 5.00", "-$ 5.00"},
    {1, 1, 2, 2, 11, "$ 5.00", "$ 5.00-"},
    {1, 1, 3, 2, 9, "$ 5.00", "-$ 5.00"},
    {1, 1, 4, 2, 12, "$ 5.00", "$ -5.00"}, // the locale: "$- 5.00"
    {1, 2, 0, 0, 0, "$5.00", "($5.00)"},
    {1, 2, 1, 0, 1, "$5.00", "-$5.00"}, // the locale: "- $5.00"
    {1, 2, 2, 0, 3, "$5.00", "$5.00-"}, // the locale: "$5.00 -"
    {1, 2, 3, 0, 1, "$5.00", "-$5.00"}, // the locale: "- $5.00"
    {1, 2, 4, 2, 12, "$ 5.00", "$ -5.00"},
};

// A character map of ASCII alone keeps each locale quick to build and independent of the
// system's locale sources; the name UTF-8 gives the locale that character set.
std::string AsciiCharacterMap() {
    std::ostringstream map;
    map << "<code_set_name> UTF-8\n<escape_char> /\n<comment_char> %\n"
           "<mb_cur_min> 1\n<mb_cur_max> 6\nCHARMAP\n";
    const char* const digits = "0123456789abcdef";
    for (int code = 0; code < 0x80; ++code) {
        map << "<U00" << digits[code / 16] << digits[code % 16] << "> /x" << digits[code / 16]
            << digits[code % 16] << "\n";
    }
    map << "END CHARMAP\n";
    return map.str();
}

// Dollars with two decimals, grouped by "," with "." before the decimals, in the given
// placement for positive and negative amounts alike; every other category is the C locale's.
std::string LocaleSource(const Placement& placement) {
    std::ostringstream source;
    source << "LC_MONETARY\n"
              "int_curr_symbol \"USD \"\ncurrency_symbol \"<U0024>\"\n"
              "mon_decimal_point \".\"\nmon_thousands_sep \",\"\nmon_grouping 3\n"
              "positive_sign \"\"\nnegative_sign \"-\"\nint_frac_digits 2\nfrac_digits 2\n";
    for (const char* sign : {"p", "n"}) {
        source << sign << "_cs_precedes " << placement.symbolFirst << "\n"
               << sign << "_sep_by_space " << placement.space << "\n"
               << sign << "_sign_posn " << placement.signPosition << "\n";
    }
    source << "END LC_MONETARY\n"
              "LC_NUMERIC\ndecimal_point \".\"\nthousands_sep \",\"\ngrouping 3\n"
              "END LC_NUMERIC\n";
    return source.str();
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name of the locale built for a placement, such as "layout_124".
std::string LocaleName(const Placement& placement) {
    return "layout_" + std::to_string(placement.symbolFirst) + std::to_string(placement.space) +
           std::to_string(placement.signPosition);
}

// Builds every placement into a locale of its own with localedef, in a directory that LOCPATH
// names for the length of the test. One test for all of them keeps the work to one process.
class LocaleLayouts : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "paytrove-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        std::ofstream(directory_ / "charmap") << AsciiCharacterMap();
        for (const Placement& placement : Placements) {
            const std::string name = LocaleName(placement);
            std::ofstream(directory_ / (name + ".source")) << LocaleSource(placement);
            // -c writes the locale although the categories left out draw warnings (status 1).
            const std::string command =
                "localedef -c -i '" + (directory_ / (name + ".source")).string() + "' -f '" +
                (directory_ / "charmap").string() + "' '" + (directory_ / name).string() + "' >'" +
                (directory_ / "log").string() + "' 2>&1";
            const int status = std::system(command.c_str());
            ASSERT_TRUE(WIFEXITED(status)) << command;
            ASSERT_NE(WEXITSTATUS(status), 127) << "localedef (Debian package libc-bin) is missing";
            ASSERT_LE(WEXITSTATUS(status), 1) << command << "\n" << Contents(directory_ / "log");
        }

        if (const char* old = std::getenv("LOCPATH"))
            savedLocalePath_ = old;
        setenv("LOCPATH", directory_.c_str(), 1);
    }

    void TearDown() override {
        if (savedLocalePath_)
            setenv("LOCPATH", savedLocalePath_->c_str(), 1);
        else
            unsetenv("LOCPATH");
        if (!directory_.empty())
            std::filesystem::remove_all(directory_);
    }

private:
    std::filesystem::path directory_;
    std::optional<std::string> savedLocalePath_;
};

TEST_F(LocaleLayouts, EachPlacementTakesItsLayouts) {
    for (const Placement& placement : Placements) {
        SCOPED_TRACE(testing::Message()
                     << "cs_precedes " << placement.symbolFirst << ", sep_by_space "
                     << placement.space << ", sign_posn " << placement.signPosition);
        const CurrencySettings settings = CurrencySettingsOfLocale(LocaleName(placement).c_str());
        ASSERT_EQ(settings.Symbol, "$") << "the locale built for the test did not open";
        EXPECT_EQ(+settings.PositivePattern, placement.positive);
        EXPECT_EQ(+settings.NegativePattern, placement.negative);
        EXPECT_EQ(CurrencyText(5.0L, settings), placement.positiveText);
        EXPECT_EQ(CurrencyText(-5.0L, settings), placement.negativeText);
    }
}

} // namespace

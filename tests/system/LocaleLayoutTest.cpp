#include "CurrencyText.h"
#include "ExtendedLiteral.h"
#include "LocaleCurrencySettings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <locale.h>
#include <monetary.h>
#include <sys/wait.h>

// While LOCPATH is set, the C library's newlocale (glibc 2.36) keeps the list of locale
// directories it builds from it on every call and never frees it; under LeakSanitizer that one
// allocation is the C library's, not Paytrove's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}

namespace {

// One way a locale can place the currency symbol and the sign around the number.
struct Placement {
    int symbolFirst;  // cs_precedes
    int space;        // sep_by_space
    int signPosition; // sign_posn
};

// Every placement a locale can ask for.
std::vector<Placement> AllPlacements() {
    std::vector<Placement> placements;
    for (int symbolFirst = 0; symbolFirst <= 1; ++symbolFirst)
        for (int space = 0; space <= 2; ++space)
            for (int signPosition = 0; signPosition <= 4; ++signPosition)
                placements.push_back({symbolFirst, space, signPosition});
    return placements;
}

// What the C library prints for amount under the locale, in its monetary format.
std::string PrintedByTheCLibrary(locale_t locale, double amount) {
    char text[64];
    const ssize_t length = strfmon_l(text, sizeof text, locale, "%n", amount);
    return length < 0 ? "(strfmon_l failed)" : std::string(text, std::size_t(length));
}

// Where Paytrove writes the positive amount otherwise than the C library: no positive layout
// carries a sign, so the blank that sep_by_space 2 sets beside the empty positive sign goes
// (" $5.00" and "5.00$ " are written "$5.00" and "5.00$").
std::string PositiveAsPaytroveWritesIt(std::string printed) {
    const std::size_t first = printed.find_first_not_of(' ');
    const std::size_t last = printed.find_last_not_of(' ');
    return first == std::string::npos ? "" : printed.substr(first, last - first + 1);
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
}

// Where Paytrove writes the negative amount otherwise than the C library, for want of a
// numbered layout like the locale's: a blank that sets the sign apart at either end goes
// ("- $5.00" and "5.00$ -" are written "-$5.00" and "5.00$-"), and a sign standing between
// the symbol and a blank crosses that blank to the number ("5.00 -$" and "$- 5.00" are
// written "5.00- $" and "$ -5.00"), so the blank stays between symbol and number as in the
// positive amount.
std::string NegativeAsPaytroveWritesIt(std::string printed) {
    if (printed.starts_with("- "))
        printed.erase(1, 1);
    if (printed.ends_with(" -"))
        printed.erase(printed.size() - 2, 1);
    Replace(printed, " -$", "- $");
    Replace(printed, "$- ", "$ -");
    return printed;
}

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
        for (const Placement& placement : AllPlacements()) {
            const std::string name = LocaleName(placement);
            std::ofstream(directory_ / (name + ".source")) << LocaleSource(placement);
            // -c writes the locale although the categories left out draw warnings (status 1).
            // Its files are written in the byte order of the processor that reads them, which
            // under an emulator is not the one localedef runs on.
            const char* const byteOrder =
                std::endian::native == std::endian::big ? "--big-endian" : "--little-endian";
            const std::string command = "localedef " + std::string(byteOrder) + " -c -i '" +
                                        (directory_ / (name + ".source")).string() + "' -f '" +
                                        (directory_ / "charmap").string() + "' '" +
                                        (directory_ / name).string() + "' >'" +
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

// Each placement's amounts as the C library prints them under the locale built for it,
// changed only where Paytrove's layouts have no twin of the locale's. With symbol $ and the
// amount 5, every numbered layout writes a text of its own, so the texts tell the layouts
// apart.
TEST_F(LocaleLayouts, EachPlacementWritesAsTheLocalePrints) {
    for (const Placement& placement : AllPlacements()) {
        SCOPED_TRACE(testing::Message()
                     << "cs_precedes " << placement.symbolFirst << ", sep_by_space "
                     << placement.space << ", sign_posn " << placement.signPosition);
        const std::string name = LocaleName(placement);
        const CurrencySettings settings = CurrencySettingsOfLocale(name.c_str());
        ASSERT_EQ(settings.Symbol, "$") << "the locale built for the test did not open";
        const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), locale_t{});
        ASSERT_NE(locale, locale_t{});
        EXPECT_EQ(CurrencyText(5.0_ext, settings),
                  PositiveAsPaytroveWritesIt(PrintedByTheCLibrary(locale, 5.0)));
        EXPECT_EQ(CurrencyText(-5.0_ext, settings),
                  NegativeAsPaytroveWritesIt(PrintedByTheCLibrary(locale, -5.0)));
        freelocale(locale);
    }
}

} // namespace

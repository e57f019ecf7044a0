#include "CurrencyText.h"
#include "ExtendedLiteral.h"
#include "LocaleCurrencySettings.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <locale.h>

namespace {

// Every locale installed on this machine, as `locale -a` names it.
std::vector<std::string> InstalledLocaleNames() {
    std::vector<std::string> names;
    FILE* list = popen("locale -a", "r");
    if (list == nullptr)
        return names;
    std::string name;
    for (int c = std::fgetc(list); c != EOF; c = std::fgetc(list)) {
        if (c != '\n') {
            name += static_cast<char>(c);
        } else if (!name.empty()) {
            names.push_back(name);
            name.clear();
        }
    }
    if (pclose(list) != 0)
        names.clear();
    return names;
}

constexpr std::array<int, 13> Categories{
    LC_ALL,   LC_CTYPE, LC_NUMERIC, LC_TIME,      LC_COLLATE,     LC_MONETARY,      LC_MESSAGES,
    LC_PAPER, LC_NAME,  LC_ADDRESS, LC_TELEPHONE, LC_MEASUREMENT, LC_IDENTIFICATION};

std::vector<std::string> ProcessLocale() {
    std::vector<std::string> names;
    for (int category : Categories)
        names.emplace_back(std::setlocale(category, nullptr));
    return names;
}

// Gives the process a locale of mixed categories for one test, so that any reading that
// switches or resets a category shows, and puts the old one back afterwards.
class MixedProcessLocale {
public:
    MixedProcessLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        std::setlocale(LC_ALL, "en_US.UTF-8");
        std::setlocale(LC_MONETARY, "de_DE.UTF-8");
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    }
    ~MixedProcessLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    MixedProcessLocale(const MixedProcessLocale&) = delete;
    MixedProcessLocale& operator=(const MixedProcessLocale&) = delete;

private:
    std::string saved_;
};

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong form, no surrogate,
// nothing beyond U+10FFFF.
bool IsValidUtf8(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length, its own bits of the code point and the smallest
        // code point that needs that length.
        std::size_t length = 1;
        char32_t codePoint = lead;
        char32_t smallest = 0;
        if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0))
            return false;
        if (lead >= 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        } else if (lead >= 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        } else if (lead >= 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            smallest = 0x80;
        }
        if (text.size() - at < length)
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = codePoint << 6 | (next & 0x3F);
        }
        if (codePoint < smallest || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

std::size_t CodePoints(const std::string& utf8) {
    std::size_t count = 0;
    for (char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

void EraseAll(std::string& text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// The amount a currency text stands for, read as a person reads it: the symbol and every group
// separator taken out, the blanks of the layout skipped, parentheses or one "-" as the sign and
// the decimal point as "."; nothing when anything else is left or the sign is given twice.
std::optional<std::string> ReadBack(std::string text, const CurrencySettings& settings) {
    if (!settings.Symbol.empty()) {
        const std::size_t at = text.find(settings.Symbol);
        if (at == std::string::npos)
            return std::nullopt;
        text.erase(at, settings.Symbol.size());
    }
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = text.substr(1, text.size() - 2);
    }
    EraseAll(text, settings.GroupSeparator);
    std::string amount;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, settings.DecimalPoint.size(), settings.DecimalPoint) == 0) {
            amount += '.';
            at += settings.DecimalPoint.size();
            continue;
        }
        const char c = text[at++];
        if (c >= '0' && c <= '9') {
            amount += c;
        } else if (c == '-' && !negative) {
            negative = true;
        } else if (c != ' ') {
            return std::nullopt;
        }
    }
    return negative ? "-" + amount : amount;
}

// 1234567.891 rounded to the given decimals, halves away from zero.
std::string RoundedAmount(std::uint8_t decimals) {
    const char* const rounded[] = {"1234568", "1234567.9", "1234567.89", "1234567.891"};
    if (decimals < std::size(rounded))
        return rounded[decimals];
    return rounded[3] + std::string(decimals - 3u, '0');
}

TEST(InstalledLocales, EachGivesSettingsThatWriteReadableAmounts) {
    const std::vector<std::string> names = InstalledLocaleNames();
    ASSERT_FALSE(names.empty()) << "`locale -a` lists no locale";

    const MixedProcessLocale mixed;
    const std::vector<std::string> processBefore = ProcessLocale();
    const locale_t threadBefore = uselocale(locale_t{});
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const CurrencySettings settings = CurrencySettingsOfLocale(name.c_str());

        EXPECT_EQ(ProcessLocale(), processBefore);
        EXPECT_EQ(uselocale(locale_t{}), threadBefore);

        EXPECT_TRUE(IsValidUtf8(settings.Symbol));
        EXPECT_TRUE(IsValidUtf8(settings.GroupSeparator));
        EXPECT_TRUE(IsValidUtf8(settings.DecimalPoint));
        EXPECT_EQ(CodePoints(settings.GroupSeparator), 1u);
        EXPECT_EQ(CodePoints(settings.DecimalPoint), 1u);
        EXPECT_NE(settings.GroupSeparator, settings.DecimalPoint);

        if (name == "C" || name == "POSIX" || name == "C.utf8") {
            EXPECT_EQ(settings, CurrencySettings{});
        }

        const std::string amount = RoundedAmount(settings.Decimals);
        const std::string positive = CurrencyText(1234567.891_ext, settings);
        const std::string negative = CurrencyText(-1234567.891_ext, settings);
        EXPECT_EQ(ReadBack(positive, settings), amount) << positive;
        EXPECT_EQ(ReadBack(negative, settings), "-" + amount) << negative;
    }
}

} // namespace

// The core in another language: every text it writes comes from the catalogue it is handed,
// with the placeholders where the translation puts them; the amounts stay as the regional
// format writes them.
#include "Announcement.h"
#include "Calculator.h"
#include "FormattedText.h"
#include "LanguageFallback.h"
#include "TestCurrencySettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A catalogue of a made-up language: each text upper-cased by hand in the table below, the
// announcement's pieces in another order, and three plural forms chosen by the count's last
// digit.
class TableCatalogue final : public Catalogue {
public:
    std::string_view Translate(std::string_view marked) const override {
        const auto found = texts.find(std::string(marked));
        return found == texts.end() ? MessageText(marked) : std::string_view(found->second);
    }
    std::string_view Plural(const PluralText& text, unsigned long count) const override {
        if (text.singular == "Format result longer than %s character.") {
            return count % 10 == 6 ? "TOO LONG, %s SIXES." : "TOO LONG, %s.";
        }
        return count == 1 ? text.singular : text.plural;
    }

    std::map<std::string, std::string> texts{
        {"Welcome to %s", "%s WELCOMES YOU"},
        {"Gross Income", "GROSS"},
        {"Net Income", "NET"},
        {"Salary data isn't valid.", "NO SALARY."},
        {"%s is not a valid entry.", "NOT A BRACKET: %s."},
        {"Floating point overflow.", "TOO LARGE."},
        {"Where do you live, Sweden?", "SWEDEN?"},
        {"spoken amounts\004hourly %s, daily %s, weekly %s, monthly %s, yearly %s.",
         "YEARLY %5$s, HOURLY %1$s, DAILY %2$s, WEEKLY %3$s, MONTHLY %4$s."},
        {"spoken amounts\004%s: %s", "%2$s (%1$s)"},
        {"spoken sentences\004%s %s", "%s%s"},
        {"text direction\004LTR", "RTL"},
    };
};

class CatalogueTest : public testing::Test {
protected:
    FixedCurrencySettings settings;
    TableCatalogue catalogue;
    Calculator calculator{catalogue};
};

TEST_F(CatalogueTest, TheCalculatorWritesEveryTextInTheCataloguesLanguage) {
    EXPECT_EQ(calculator.Start().statusLine, "Paytrove WELCOMES YOU");
    EXPECT_EQ(calculator.TaxChange("15").statusLine, "NO SALARY.");
    Outcome gross = calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "");
    EXPECT_EQ(gross.grossNetLabel, "GROSS");
    EXPECT_EQ((*gross.amounts)[0], "$10.00");
    Outcome net = calculator.TaxChange("50");
    EXPECT_EQ(net.grossNetLabel, "NET");
    EXPECT_EQ(net.statusLine, "SWEDEN?");
    // A comment the catalogue lacks is the English one, and the blank stays blank.
    EXPECT_EQ(calculator.TaxChange("100").statusLine, "Get real, it's never THAT bad!");
    EXPECT_EQ(calculator.TaxChange("15").statusLine, " ");
    EXPECT_EQ(calculator.TaxChange("15%").statusLine, "NOT A BRACKET: 15%.");
    EXPECT_EQ(calculator.TaxChange(std::string(4090, 'x')).error, "TOO LONG, 4096 SIXES.");
    EXPECT_EQ(calculator.Recalculate(Period::yearly, "1e40", FieldEdit::edited, "").error,
              "TOO LARGE.");
    EXPECT_TRUE(catalogue.RightToLeft());
    EXPECT_FALSE(English().RightToLeft());
}

TEST_F(CatalogueTest, AnnouncementsPutThePiecesInTheLanguagesOrder) {
    const AnnouncementTexts texts(catalogue);
    calculator.Start();
    EXPECT_EQ(
        Announcement(calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "50"), texts),
        "YEARLY $10,400.00, HOURLY $5.00, DAILY $40.00, WEEKLY $200.00, MONTHLY "
        "$866.67. (NET)SWEDEN?");
    EXPECT_EQ(Announcement(calculator.TaxChange("15%"), texts), "NOT A BRACKET: 15%.");
}

TEST(FormattedText, FillsPlaceholdersInTheOrderTheFormatAsks) {
    struct Case {
        const char* format;
        std::string filled;
    };
    const Case cases[] = {
        {"%s and %s", "one and two"},
        {"%2$s before %1$s", "two before one"},
        {"%1$s, %1$s", "one, one"},
        {"100%% of %s", "100% of one"},
        {"%s, then %s, then %s", "one, then two, then %s"},
        {"%d %5 %$s %0$s %", "%d %5 %$s %0$s %"},
        {"%2$s %s", "two %s"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(LimitedFilledText(row.format, {"one", "two"}), row.filled) << row.format;
    }
    // What an argument holds is never read as a placeholder.
    EXPECT_EQ(LimitedFilledText("%s", "%s%%"), "%s%%");
    EXPECT_THROW(LimitedFilledText("%s%s", {std::string(4000, 'a'), std::string(97, 'b')}),
                 EFormatTooLong);
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(4096), "4096");
}

TEST(LanguageFallback, TriesEachLanguageWithItsRegionThenWithout) {
    EXPECT_EQ(CatalogueNames({"pt-BR", "de-DE", "en-US"}),
              (std::vector<std::string>{"pt_BR", "pt", "de_DE", "de", "en_US", "en"}));
    EXPECT_EQ(CatalogueNames({"zh-Hans-CN", "zh-CN", "ja"}),
              (std::vector<std::string>{"zh_CN", "zh", "ja"}));
    EXPECT_EQ(CatalogueNames({"de_AT", "de", ""}), (std::vector<std::string>{"de_AT", "de"}));
}

} // namespace

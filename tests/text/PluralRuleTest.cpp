// The rules of plural forms as catalogues write them, on every platform: the Windows
// programs have no gettext to agree with, so C's precedence, grouping and unsigned arithmetic
// are pinned here, and so is what is no rule at all.
#include "PluralRule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string Header(const std::string& forms) {
    return "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + forms + "\nLanguage: xx\n";
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

struct RuleCase {
    std::string forms;
    std::vector<std::pair<unsigned long, std::size_t>> formOfCount;
};

const RuleCase ruleCases[] = {
    {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
     {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {22, 1}, {25, 2}, {101, 2}, {104, 1}}},
    // Subtraction groups from the left: (n-2)-1, not n-(2-1).
    {"nplurals=4; plural=n-2-1;", {{3, 0}, {5, 2}}},
    // * before +, and < before ==: n == (1 < 2).
    {"nplurals=4; plural=1+2*n;", {{1, 3}, {0, 1}}},
    {"nplurals=2; plural=n == 1 < 2;", {{0, 0}, {1, 1}, {2, 0}}},
    // A choice in either branch of another.
    {"nplurals=3; plural=n==0 ? 0 : n==1 ? 1 : 2;", {{0, 0}, {1, 1}, {7, 2}}},
    {"nplurals=3; plural=n ? n>5 ? 2 : 1 : 0;", {{0, 0}, {3, 1}, {6, 2}}},
    {"nplurals=2; plural=!!n;", {{0, 0}, {9, 1}}},
    // Unsigned arithmetic wraps, and a form past the last is the singular's.
    {"nplurals=3; plural=n-2;", {{1, 0}, {3, 1}, {4, 2}, {5, 0}}},
    // A division by zero picks the first form.
    {"nplurals=3; plural=n/0 + n%0 + 1;", {{5, 1}}},
    {"nplurals=3; plural=999999999/n;", {{999999999, 1}, {500000000, 1}, {1, 0}}},
    // Blanks between the tokens, and a count in parentheses.
    {"nplurals = (2) ;plural =\t( n  != 1 ) ;", {{1, 0}, {2, 1}}},
    // As deep and as long as a rule may be.
    {"nplurals=2; plural=" + std::string(31, '(') + "n>1" + std::string(31, ')') + ";",
     {{1, 0}, {2, 1}}},
    {"nplurals=2; plural=n" + Repeated("+n", 510) + ">511;", {{1, 0}, {2, 1}}},
};

TEST(PluralRule, PicksTheFormByCsRules) {
    for (const RuleCase& row : ruleCases) {
        SCOPED_TRACE(row.forms.substr(0, 60));
        const std::optional<PluralRule> rule = PluralRule::FromHeader(Header(row.forms));
        ASSERT_TRUE(rule);
        for (const auto& [count, form] : row.formOfCount) {
            EXPECT_EQ(rule->FormOf(count), form) << count;
        }
    }
}

TEST(PluralRule, CountsTheFormsTheHeaderGives) {
    EXPECT_EQ(PluralRule::FromHeader(Header("nplurals=6; plural=n%6;"))->Forms(), 6u);
    EXPECT_EQ(PluralRule::English().Forms(), 2u);
    EXPECT_EQ(PluralRule::English().FormOf(1), 0u);
    EXPECT_EQ(PluralRule::English().FormOf(0), 1u);
}

TEST(PluralRule, ReadsNoRuleFromWhatIsNone) {
    const std::string missing[] = {
        "Content-Type: text/plain; charset=UTF-8\n",
        Header("plural=n != 1;"),
        Header("nplurals=2;"),
    };
    for (const std::string& header : missing) {
        EXPECT_FALSE(PluralRule::FromHeader(header)) << header;
    }
    const std::string unreadable[] = {
        "nplurals=0; plural=0;",
        "nplurals=17; plural=0;",
        "nplurals=n; plural=0;",
        "nplurals=1+1; plural=0;",
        "nplurals=2; plural=;",
        "nplurals=2; plural=n(1);",
        "nplurals=2; plural=n=1;",
        "nplurals=2; plural=n===1;",
        "nplurals=2; plural=n|1;",
        "nplurals=2; plural=n&1;",
        "nplurals=2; plural=-n;",
        "nplurals=2; plural=(n;",
        "nplurals=2; plural=n);",
        "nplurals=2; plural=n ? 1;",
        "nplurals=2; plural=n ? 1 : ;",
        "nplurals=2; plural=nn;",
        "nplurals=2; plural=1 2;",
        "nplurals=2; plural=1234567890 > n;",
        "nplurals=2; plural=" + std::string(32, '(') + "n" + std::string(32, ')') + ";",
        "nplurals=2; plural=" + Repeated("!", 64) + "n;",
        "nplurals=2; plural=n" + Repeated("+n", 511) + ">511;",
    };
    for (const std::string& forms : unreadable) {
        EXPECT_FALSE(PluralRule::FromHeader(Header(forms))) << forms.substr(0, 60);
    }
}

} // namespace

/*
 * Checks the factor left after a tax bracket, the remark chosen from it and the net amount.
 * Brackets pass through the same entry parser and rounding to Figure as typed text, so the edge
 * cases include the rounding that a user's entry would meet.
 */
#include "NetIncome.h"
#include "EntrySyntax.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Parses the text and rounds it to a Figure.
Figure Bracket(const char* text) {
    return ToFigure(ParseEntry(text).value);
}

constexpr std::string_view caymans = "So you bank on the Grand Cayman Islands, ay?";
constexpr std::string_view plain = " ";
constexpr std::string_view sweden = "Where do you live, Sweden?";
constexpr std::string_view kids = "Let me guess... child support for 14 kids?";
constexpr std::string_view never = "Get real, it's never THAT bad!";

struct CommentCase {
    const char* bracket;
    std::string_view comment;
};

// The edges fall where the net factor's roundings put them: 5 leaves just under 0.95,
// 40 and 80 just over 0.6 and 0.2, 100 exactly 0.
const CommentCase commentCases[] = {
    {"0", caymans}, {"-0", caymans}, {"0.5", caymans}, {"4.9", caymans},  {"5", plain},
    {"15", plain},  {"40", plain},   {"40.5", sweden}, {"80", sweden},    {"80.5", kids},
    {"99.9", kids}, {"100", never},  {"150", never},   {"1.7e38", never},
};

TEST(NetIncome, CommentsOnTheBracket) {
    for (const CommentCase& row : commentCases) {
        EXPECT_EQ(NetComment(NetFactor(Bracket(row.bracket))), row.comment) << row.bracket;
    }
}

// Each expected factor is written as the shortest decimal that names its Figure.
TEST(NetIncome, HoldsTheNetFactorAsAFigure) {
    EXPECT_EQ(NetFactor(Bracket("5")), ToFigure(0.9499999999998181L));
    EXPECT_EQ(NetFactor(Bracket("15")), ToFigure(0.8500000000003638L));
    EXPECT_EQ(NetFactor(Bracket("40")), ToFigure(0.6000000000003638L));
    EXPECT_EQ(NetFactor(Bracket("80")), ToFigure(0.20000000000004547L));
    EXPECT_EQ(NetFactor(Bracket("100")), ToFigure(0.0L));
}

// The factor for 15 is held as about 0.8500000000003638, so a yearly 1e12 nets about
// 850000000000.3638. The lower bound of .35 shows that this excess stays visible in the product,
// and the equality shows that the product is kept in Extended.
TEST(NetIncome, NetAmountsAreNeverRoundedToFigures) {
    const Figure yearly = Bracket("1000000000000");
    const Extended net = NetAmount(yearly, NetFactor(Bracket("15")));
    EXPECT_EQ(net, 1000000000000.0L * FromFigure(NetFactor(Bracket("15"))));
    EXPECT_GT(net, 850000000000.35L);
}

} // namespace

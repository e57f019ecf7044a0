#include "NetIncome.h"
#include "EntrySyntax.h"
#include "ExtendedBits.h"
#include "PackedFigure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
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

struct NetFactorCase {
    const char* bracket;
    std::uint64_t factor; // a packed Figure
};

// Worked out once with exact rational arithmetic, apart from the program's own code: the
// bracket's Figure times 0.01 as an extended value (0x3FF8, 0xA3D70A3D70A3D70A) rounded to
// the nearest extended value, 1 minus that rounded again, and the result rounded to 40
// significant bits, ties away from zero.
const NetFactorCase netFactorCases[] = {
    {"0", 0x0000000000'81},      // 1
    {"4.9", 0x7374BC6A7F'80},    // 0.9510000000000218
    {"5", 0x7333333333'80},      // 0.9499999999998181
    {"15", 0x599999999A'80},     // 0.8500000000003638
    {"40", 0x199999999A'80},     // 0.6000000000003638
    {"40.5", 0x1851EB851F'80},   // 0.5950000000002547
    {"80", 0x4CCCCCCCCD'7E},     // 0.20000000000004547
    {"80.5", 0x47AE147AE1'7E},   // 0.19499999999993634
    {"99.9", 0x03126E970A'77},   // 0.000999999999766743
    {"100", 0},                  // 0
    {"150", 0x8000000000'80},    // -0.5
    {"1.7e38", 0xA3B43C4F9E'F9}, // -1.6999999999998222e+36
};

TEST(NetIncome, HoldsTheNetFactorAsAFigure) {
    for (const NetFactorCase& row : netFactorCases) {
        EXPECT_EQ(NetFactor(Bracket(row.bracket)), PackedFigure(row.factor)) << row.bracket;
    }
}

struct NetAmountCase {
    std::uint64_t gross; // packed Figures
    std::uint64_t netFactor;
    std::uint16_t signAndExponent; // the extended result: sign bit and biased exponent
    std::uint64_t significand;
};

// Worked out with the same exact arithmetic: the exact product of the two Figures rounded
// once to the nearest extended value, ties to even; never to a Figure, which would keep only
// the significand's top 40 bits.
const NetAmountCase netAmountCases[] = {
    // 10^12 x 0.8500000000003638: 850000000000.36379
    {0x68D4A51000'A8, 0x599999999A'80, 0x4026, 0xC5E7F2B4005D21DC},
    // 10 x 0.8500000000003638: 8.500000000003638
    {0x2000000000'84, 0x599999999A'80, 0x4002, 0x8800000000400000},
    // 10^12 x -0.5
    {0x68D4A51000'A8, 0x8000000000'80, 0xC025, 0xE8D4A51000000000},
    // the largest yearly entry in the highest bracket: -1.699999999999683e+74
    {0x16769950B5'FF, 0xA3B43C4F9E'F9, 0xC0F5, 0xC06EE4E98EC761E7},
    // Products halfway between two extended values, which go to the even one: down here,
    {0x5F1CFB8000'91, 0x28E6A16A3B'80, 0x400F, 0x933405C3C49750F6},
    // and up here.
    {0x1A8B338000'91, 0x613F1F65A9'80, 0x400F, 0x87FA737966ADB680},
};

TEST(NetIncome, NetAmountsAreNeverRoundedToFigures) {
    for (const NetAmountCase& row : netAmountCases) {
        const ExtendedBits bits =
            BitsOf(NetAmount(PackedFigure(row.gross), PackedFigure(row.netFactor)));
        const auto signAndExponent =
            static_cast<std::uint16_t>(bits.biasedExponent | (bits.negative ? 0x8000 : 0));
        EXPECT_EQ(signAndExponent, row.signAndExponent) << std::hex << "0x" << row.gross;
        EXPECT_EQ(bits.significand, row.significand) << std::hex << "0x" << row.gross;
    }
}

} // namespace

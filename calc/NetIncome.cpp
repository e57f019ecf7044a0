#include "NetIncome.h"

#include <array>

namespace {

// 0.01 is the extended value nearest to one hundredth, just below it.
constexpr Extended hundredth = 0.01L;

struct CommentRow {
    Extended limit;
    bool limitIncluded;
    std::string_view comment;
};

// The first row whose limit the net factor lies under (or on, where included) gives the
// comment. 0.2 and 0.6 are the extended values just above their decimals, 0.95 just below.
constexpr std::array<CommentRow, 4> comments{{
    {0.0L, true, "Get real, it's never THAT bad!"},
    {0.2L, false, "Let me guess... child support for 14 kids?"},
    {0.6L, false, "Where do you live, Sweden?"},
    {0.95L, false, " "},
}};

constexpr std::string_view lowTaxComment = "So you bank on the Grand Cayman Islands, ay?";

} // namespace

Figure NetFactor(Figure bracket) {
    const Extended tax = FromFigure(bracket) * hundredth;
    const Extended remaining = 1.0L - tax;
    return ToFigure(remaining);
}

Extended NetAmount(Figure gross, Figure netFactor) {
    return FromFigure(gross) * FromFigure(netFactor);
}

std::string_view NetComment(Figure netFactor) {
    const Extended factor = FromFigure(netFactor);
    for (const CommentRow& row : comments) {
        if (factor < row.limit || (row.limitIncluded && factor == row.limit)) {
            return row.comment;
        }
    }
    return lowTaxComment;
}

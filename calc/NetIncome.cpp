#include "NetIncome.h"

#include "ExtendedLiteral.h"
#include "TextMarkers.h"

namespace {

// 0.01 is the extended value nearest to one hundredth, just below it.
constexpr Extended hundredth = 0.01_ext;

struct CommentLimit {
    Extended limit;
    bool limitIncluded;
};

// The first row whose limit the net factor lies under (or on, where included) gives the
// comment of the same row; above them all, the last comment. 0.2 and 0.6 are the extended
// values just above their decimals, 0.95 just below.
constexpr std::array<CommentLimit, netCommentCount - 1> limits{{
    {0, true},
    {0.2_ext, false},
    {0.6_ext, false},
    {0.95_ext, false},
}};

} // namespace

const std::array<std::string_view, netCommentCount> netComments{
    // TRANSLATORS: Status line, after a tax bracket over 100 %: a joke about a tax that
    // takes more than the whole pay. About 40 characters fit.
    N_("Get real, it's never THAT bad!"),
    // TRANSLATORS: Status line, after a tax bracket of 80 % to 100 %: a joke about an
    // enormous tax, said in the spirit rather than word for word. About 40 characters fit.
    N_("Let me guess... child support for 14 kids?"),
    // TRANSLATORS: Status line, after a tax bracket of 40 % to 80 %: a joke naming a
    // country known for its high taxes (for your readers). About 40 characters fit.
    N_("Where do you live, Sweden?"),
    // The status line says nothing for a bracket of 5 % to 40 %.
    " ",
    // TRANSLATORS: Status line, after a tax bracket under 5 %: a joke naming a tax haven
    // (for your readers). About 40 characters fit.
    N_("So you bank on the Grand Cayman Islands, ay?"),
};

Figure NetFactor(Figure bracket) {
    const Extended tax = FromFigure(bracket) * hundredth;
    const Extended remaining = 1 - tax;
    return ToFigure(remaining);
}

Extended NetAmount(Figure gross, Figure netFactor) {
    return FromFigure(gross) * FromFigure(netFactor);
}

std::size_t NetCommentRow(Figure netFactor) {
    const Extended factor = FromFigure(netFactor);
    for (std::size_t row = 0; row < limits.size(); ++row) {
        if (factor < limits[row].limit ||
            (limits[row].limitIncluded && factor == limits[row].limit)) {
            return row;
        }
    }
    return limits.size();
}

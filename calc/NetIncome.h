#pragma once

#include "Extended.h"
#include "Figure.h"

#include <array>
#include <cstddef>
#include <string_view>

// The fraction of gross pay left after a tax bracket given in percent:
// 1 - bracket x 0.01, each step rounded to extended precision, stored as a Figure.
Figure NetFactor(Figure bracket);

// A gross figure times the net factor, in extended precision and never stored.
Extended NetAmount(Figure gross, Figure netFactor);

// The status-line comments on a net factor, from the lowest factor up, in English (marked for
// translation, but for the blank that says nothing).
inline constexpr std::size_t netCommentCount = 5;
extern const std::array<std::string_view, netCommentCount> netComments;

// Which of netComments goes with the net factor.
std::size_t NetCommentRow(Figure netFactor);

// The status-line comment on a net factor, in English.
inline std::string_view NetComment(Figure netFactor) {
    return netComments[NetCommentRow(netFactor)];
}

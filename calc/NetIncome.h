#pragma once

#include "Extended.h"
#include "Figure.h"

#include <string_view>

// The fraction of gross pay left after a tax bracket given in percent:
// 1 - bracket x 0.01, each step rounded to extended precision, stored as a Figure.
Figure NetFactor(Figure bracket);

// A gross figure times the net factor, in extended precision and never stored.
Extended NetAmount(Figure gross, Figure netFactor);

// The status-line comment on a net factor.
std::string_view NetComment(Figure netFactor);

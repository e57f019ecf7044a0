#pragma once

#include "PayPeriods.h"
#include "TextAnswer.h"

#include <string_view>

// What the calculator window shows after `amount` is typed into the field of `period` and
// the field is left, with `bracket` already in the tax-bracket field: the five amounts under
// the window's captions, the gross/net label and the status-line comment when there is one.
// What the window would only beep at or report in its error box is refused instead, and so
// is an amount longer than the field hands on, which the window would cut unseen.
TextAnswer PrintAmounts(Period period, std::string_view amount, std::string_view bracket);

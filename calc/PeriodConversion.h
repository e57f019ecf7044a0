#pragma once

#include "Extended.h"
#include "Figure.h"
#include "PayPeriods.h"

#include <array>

// The factor that turns an amount of period `from` into one of period `to`.
Extended PeriodFactor(Period from, Period to);

using GrossFigures = std::array<Figure, periodCount>;

// The five gross figures for an amount entered in the given period: the entered figure
// itself in its own period, and entered x factor, rounded to a Figure, in the others.
// Throws EOverflow when any of them does not fit; nothing is returned half-formed.
GrossFigures ConvertPeriods(Period enteredPeriod, Figure entered);

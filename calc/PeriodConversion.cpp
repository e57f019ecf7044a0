#include "PeriodConversion.h"

#include "ExtendedLiteral.h"

namespace {

// A working year of 52 weeks, 260 days or 2080 hours; a month of 173.33333333 hours,
// 4.33333333 weeks but 24 days. The decimals are rounded to extended precision as
// written, and each 1/x divides by x so rounded: the monthly-to-hourly divisor carries
// nine 3s, so it is not the reciprocal of the hourly-to-monthly factor.
constexpr Extended factors[periodCount][periodCount] = {
    //  hourly              daily        weekly              monthly          yearly
    {1.0_ext, 8.0_ext, 40.0_ext, 173.33333333_ext, 2080.0_ext}, // hourly
    {0.125_ext, 1.0_ext, 5.0_ext, 24.0_ext, 260.0_ext},         // daily
    {0.025_ext, 0.2_ext, 1.0_ext, 4.33333333_ext, 52.0_ext},    // weekly
    {1.0_ext / 173.333333333_ext, 1.0_ext / 24.0_ext, 1.0_ext / 4.33333333_ext, 1.0_ext,
     12.0_ext}, // monthly
    {1.0_ext / 2080.0_ext, 1.0_ext / 260.0_ext, 1.0_ext / 52.0_ext, 1.0_ext / 12.0_ext,
     1.0_ext}, // yearly
};

} // namespace

Extended PeriodFactor(Period from, Period to) {
    return factors[IndexOf(from)][IndexOf(to)];
}

GrossFigures ConvertPeriods(Period enteredPeriod, Figure entered) {
    const Extended amount = FromFigure(entered);
    GrossFigures figures;
    for (Period period : allPeriods) {
        figures[IndexOf(period)] = period == enteredPeriod
                                       ? entered
                                       : ToFigure(amount * PeriodFactor(enteredPeriod, period));
    }
    return figures;
}

#include "PeriodConversion.h"

namespace {

// A working year of 52 weeks, 260 days or 2080 hours; a month of 173.33333333 hours,
// 4.33333333 weeks but 24 days. The decimals are rounded to extended precision as
// written, and each 1/x divides by x so rounded: the monthly-to-hourly divisor carries
// nine 3s, so it is not the reciprocal of the hourly-to-monthly factor.
constexpr Extended factors[periodCount][periodCount] = {
    //  hourly              daily        weekly              monthly          yearly
    {1.0L, 8.0L, 40.0L, 173.33333333L, 2080.0L},                            // hourly
    {0.125L, 1.0L, 5.0L, 24.0L, 260.0L},                                    // daily
    {0.025L, 0.2L, 1.0L, 4.33333333L, 52.0L},                               // weekly
    {1.0L / 173.333333333L, 1.0L / 24.0L, 1.0L / 4.33333333L, 1.0L, 12.0L}, // monthly
    {1.0L / 2080.0L, 1.0L / 260.0L, 1.0L / 52.0L, 1.0L / 12.0L, 1.0L},      // yearly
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

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The five pay periods, in the order in which everything walks them: the gross figures, the
// fields, the printed and the spoken amounts.
enum class Period : std::size_t { hourly, daily, weekly, monthly, yearly };

inline constexpr std::size_t periodCount = 5;

inline constexpr std::array<Period, periodCount> allPeriods{
    Period::hourly, Period::daily, Period::weekly, Period::monthly, Period::yearly};

// How every front end names a period. UTF-8.
struct PeriodNames {
    // The period's one-letter name.
    char letter;
    // The caption of the period's field, which also labels its amount where it is printed.
    std::string_view caption;
    // The name of the field for assistive technology.
    std::string_view fieldName;
    // The period in the spoken list of amounts.
    std::string_view spokenName;
    // The command-line option that takes an amount of the period.
    std::string_view option;
};

inline constexpr std::array<PeriodNames, periodCount> periodNames{{
    {'H', "Hourly:", "Hourly", "hourly", "--hourly"},
    {'D', "Daily:", "Daily", "daily", "--daily"},
    {'W', "Weekly:", "Weekly", "weekly", "--weekly"},
    {'M', "Monthly:", "Monthly", "monthly", "--monthly"},
    {'Y', "Yearly:", "Yearly", "yearly", "--yearly"},
}};

// The period's place among allPeriods, and in every array kept in period order.
constexpr std::size_t IndexOf(Period period) {
    return static_cast<std::size_t>(period);
}

constexpr const PeriodNames& NamesOf(Period period) {
    return periodNames[IndexOf(period)];
}

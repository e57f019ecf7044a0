#pragma once

#include "TextMarkers.h"

#include <array>
#include <cstddef>
#include <string_view>

// The five pay periods, in the order in which everything walks them: the gross figures, the
// fields, the printed and the spoken amounts.
enum class Period : std::size_t { hourly, daily, weekly, monthly, yearly };

inline constexpr std::size_t periodCount = 5;

inline constexpr std::array<Period, periodCount> allPeriods{
    Period::hourly, Period::daily, Period::weekly, Period::monthly, Period::yearly};

// How every front end names a period. UTF-8, in English and marked for translation; the
// spoken list of amounts names the periods in its own sentence (Announcement.cpp).
struct PeriodNames {
    // The period's one-letter name.
    char letter;
    // The caption of the period's field, which also labels its amount where it is printed.
    std::string_view caption;
    // The name of the field for assistive technology, with its context.
    std::string_view fieldName;
    // The command-line option that takes an amount of the period; never translated.
    std::string_view option;
};

// The texts of the periods, each marked where it is written.
namespace period_texts {
// TRANSLATORS: The caption in front of the hourly field, which also labels the hourly
// amount the command line prints. About 35 pixels, some 7 characters, fit before the field
// (the window widens for a longer one); keep the colon or your language's own.
inline constexpr std::string_view hourly = N_("Hourly:");
// TRANSLATORS: The caption in front of the daily field, and the daily amount's label where
// it is printed. About 35 pixels, some 7 characters, fit.
inline constexpr std::string_view daily = N_("Daily:");
// TRANSLATORS: The caption in front of the weekly field, and the weekly amount's label where
// it is printed. About 40 pixels, some 7 characters, fit.
inline constexpr std::string_view weekly = N_("Weekly:");
// TRANSLATORS: The caption in front of the monthly field, and the monthly amount's label
// where it is printed. About 40 pixels, some 8 characters, fit.
inline constexpr std::string_view monthly = N_("Monthly:");
// TRANSLATORS: The caption in front of the yearly field, and the yearly amount's label where
// it is printed. About 35 pixels, some 7 characters, fit.
inline constexpr std::string_view yearly = N_("Yearly:");
// TRANSLATORS: Read by screen readers as the name of the field for an hourly amount.
inline constexpr std::string_view hourlyField = NC_("field name", "Hourly");
// TRANSLATORS: Read by screen readers as the name of the field for a daily amount.
inline constexpr std::string_view dailyField = NC_("field name", "Daily");
// TRANSLATORS: Read by screen readers as the name of the field for a weekly amount.
inline constexpr std::string_view weeklyField = NC_("field name", "Weekly");
// TRANSLATORS: Read by screen readers as the name of the field for a monthly amount.
inline constexpr std::string_view monthlyField = NC_("field name", "Monthly");
// TRANSLATORS: Read by screen readers as the name of the field for a yearly amount.
inline constexpr std::string_view yearlyField = NC_("field name", "Yearly");
} // namespace period_texts

inline constexpr std::array<PeriodNames, periodCount> periodNames{{
    {'H', period_texts::hourly, period_texts::hourlyField, "--hourly"},
    {'D', period_texts::daily, period_texts::dailyField, "--daily"},
    {'W', period_texts::weekly, period_texts::weeklyField, "--weekly"},
    {'M', period_texts::monthly, period_texts::monthlyField, "--monthly"},
    {'Y', period_texts::yearly, period_texts::yearlyField, "--yearly"},
}};

// The period's place among allPeriods, and in every array kept in period order.
constexpr std::size_t IndexOf(Period period) {
    return static_cast<std::size_t>(period);
}

constexpr const PeriodNames& NamesOf(Period period) {
    return periodNames[IndexOf(period)];
}

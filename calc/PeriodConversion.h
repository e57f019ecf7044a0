#pragma once

#include "Extended.h"
#include "Figure.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The five pay periods, always walked in this order.
inline constexpr std::size_t periodCount = 5;
inline constexpr std::array<char, periodCount> periodLetters{'H', 'D', 'W', 'M', 'Y'};
// The captions of the five period fields, wherever the amounts are shown.
inline constexpr std::array<std::string_view, periodCount> periodCaptions{
    "Hourly:", "Daily:", "Weekly:", "Monthly:", "Yearly:"};

// The place of a period letter in periodLetters, or nothing for any other character.
std::optional<std::size_t> PeriodIndex(char periodLetter);

// The factor that turns an amount of period `from` into one of period `to`.
Extended PeriodFactor(std::size_t from, std::size_t to);

using GrossFigures = std::array<Figure, periodCount>;

// The five gross figures for an amount entered in the given period: the entered figure
// itself in its own period, and entered x factor, rounded to a Figure, in the others.
// Throws EOverflow when any of them does not fit; nothing is returned half-formed.
GrossFigures ConvertPeriods(std::size_t enteredPeriod, Figure entered);

#pragma once

#include "PayPeriods.h"

#include <stdexcept>
#include <string>

// The period that a test's table names by its letter ('H', 'D', 'W', 'M' or 'Y').
inline Period Lettered(char letter) {
    for (Period period : allPeriods) {
        if (NamesOf(period).letter == letter) {
            return period;
        }
    }
    throw std::invalid_argument("no period has the letter " + std::string(1, letter));
}

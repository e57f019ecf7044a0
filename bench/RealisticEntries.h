#pragma once

#include <string>
#include <vector>

// Entry texts of the shapes people type into a pay field: whole amounts, cents, long
// fractions from a division, a leading blank or sign, now and then an exponent. The same
// seed gives the same texts on every run.
std::vector<std::string> RealisticEntries(std::size_t count, unsigned seed = 2026);

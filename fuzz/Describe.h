#pragma once

#include "Extended.h"

#include <string>
#include <string_view>

// An extended value in decimal and in hexadecimal, exactly enough to rebuild it.
std::string Describe(Extended value);

// A text with every byte outside printable ASCII written as \xNN, long texts shortened
// in the middle.
std::string Quote(std::string_view text);

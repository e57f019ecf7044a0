#pragma once

#include "BinaryValues.h"
#include "Extended.h"

#include <string>
#include <string_view>

// Describe(value), from BinaryValues.h: an extended value by its fields, exactly enough to
// rebuild it.

// A text with every byte outside printable ASCII written as \xNN, long texts shortened
// in the middle.
std::string Quote(std::string_view text);

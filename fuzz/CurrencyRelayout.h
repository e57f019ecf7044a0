#pragma once

#include "CurrencySettings.h"

#include <string>
#include <string_view>

// The currency text that the given settings must give for an amount whose text under
// plain settings (no symbol, "," and ".", positive pattern 0 and negative pattern 1 so
// that a negative amount is "-" and the number) is plainText, and whose decimals are the
// same. Built from the table of layouts, character by character.
std::string Relayout(std::string_view plainText, const CurrencySettings& settings);

CurrencySettings PlainSettings(int decimals);

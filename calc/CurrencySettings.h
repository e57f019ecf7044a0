#pragma once

#include <cstdint>
#include <string>

// The six regional settings that currency text follows. Texts are UTF-8; each
// separator is one character (one code point).
struct CurrencySettings {
    std::string Symbol;
    std::uint8_t PositivePattern = 0; // 0..3, larger values act as 3
    std::uint8_t NegativePattern = 0; // 0..15, larger values act as 15
    std::string GroupSeparator = ",";
    std::string DecimalPoint = ".";
    std::uint8_t Decimals = 0;

    friend bool operator==(const CurrencySettings&, const CurrencySettings&) = default;
};

// The process-wide record that CurrencyText(value) reads, for the windows and the command
// line alike. The program has one thread, so nothing guards it.
CurrencySettings& ProcessCurrencySettings();

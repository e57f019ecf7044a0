/*
 * Derives the expected currency text from a plain one. PlainSettings fixes a format whose sign and
 * separators can be told by character alone; Relayout takes such a text, strips the sign, swaps
 * the separators and fills in the layout that the sign and pattern select.
 */
#include "CurrencyRelayout.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Layout tables as the regional settings number them; S is the symbol, N the number.
constexpr std::array<std::string_view, 4> positive{"SN", "NS", "S N", "N S"};
constexpr std::array<std::string_view, 16> negative{"(SN)", "-SN",  "S-N",   "SN-",  "(NS)", "-NS",
                                                    "N-S",  "NS-",  "-N S",  "-S N", "N S-", "S N-",
                                                    "S -N", "N- S", "(S N)", "(N S)"};

// Swaps the plain separators for the settings' ones.
std::string Separated(std::string_view plain, const CurrencySettings& settings) {
    std::string text;
    // Works in one pass into a new string, so a GroupSeparator of "." is not replaced in turn by
    // DecimalPoint.
    for (const char c : plain) {
        if (c == ',') {
            text += settings.GroupSeparator;
        } else if (c == '.') {
            text += settings.DecimalPoint;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

CurrencySettings PlainSettings(int decimals) {
    CurrencySettings settings;
    settings.PositivePattern = 0;
    settings.NegativePattern = 1;
    settings.GroupSeparator = ",";
    settings.DecimalPoint = ".";
    settings.Decimals = static_cast<std::uint8_t>(decimals);
    return settings;
}

std::string Relayout(std::string_view plainText, const CurrencySettings& settings) {
    // The exponent form has no symbol, grouping or layout.
    if (plainText.find('E') != std::string_view::npos) {
        // A leading minus stays in place here, as the text is not split into sign and number.
        return Separated(plainText, settings);
    }
    const bool isNegative = !plainText.empty() && plainText.front() == '-';
    const std::string number = Separated(plainText.substr(isNegative ? 1 : 0), settings);
    // A pattern past the end of its table takes the last entry, so a NegativePattern of 200 gives
    // "(N S)".
    const std::string_view layout =
        isNegative ? negative[std::min<std::size_t>(settings.NegativePattern, 15)]
                   : positive[std::min<std::size_t>(settings.PositivePattern, 3)];
    std::string text;
    // Plain "-1,234.50" with NegativePattern 8, symbol "$" and the separators exchanged gives
    // "-1.234,50 $".
    for (const char c : layout) {
        text += c == 'S' ? settings.Symbol : c == 'N' ? number : std::string(1, c);
    }
    return text;
}

#include "CurrencyText.h"

#include "ExactArithmetic.h"
#include "ExtendedBits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr int significantDigits = 18;

// S is the symbol, N the number text; every other character is written as it stands.
constexpr std::array<std::string_view, 4> positiveLayouts{"SN", "NS", "S N", "N S"};
constexpr std::array<std::string_view, 16> negativeLayouts{
    "(SN)", "-SN",  "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
    "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

// An amount rounded for display: the significant digits without trailing zeros (none
// for zero) and the count of digits before the decimal point.
struct RoundedAmount {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// The amount rounded to the given decimals, halves away from zero, judged on its 18
// leading significant digits.
RoundedAmount Round(Extended value, int decimals) {
    const ExtendedBits bits = BitsOf(value);
    // Zero and subnormals have no digits; neither is negative.
    if (bits.biasedExponent == 0) {
        return {};
    }
    const SignificantDigits leading = EighteenSignificantDigits(value);
    RoundedAmount amount{std::string(significantDigits, '0'), leading.exponent, bits.negative};
    std::uint64_t rest = leading.digits;
    for (int i = significantDigits - 1; i >= 0; --i) {
        amount.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }

    const int kept = amount.exponent + decimals;
    if (kept < 0) {
        return {};
    }
    if (kept < significantDigits) {
        const bool roundUp = amount.digits[static_cast<std::size_t>(kept)] >= '5';
        amount.digits.resize(static_cast<std::size_t>(kept));
        if (roundUp) {
            std::size_t carryAt = amount.digits.size();
            while (carryAt > 0 && amount.digits[carryAt - 1] == '9') {
                amount.digits[--carryAt] = '0';
            }
            if (carryAt == 0) {
                amount.digits = "1";
                ++amount.exponent;
            } else {
                ++amount.digits[carryAt - 1];
            }
        } else if (kept == 0) {
            return {};
        }
    }
    amount.digits.erase(amount.digits.find_last_not_of('0') + 1);
    return amount;
}

char DigitAt(const std::string& digits, int index) {
    return index >= 0 && index < static_cast<int>(digits.size())
               ? digits[static_cast<std::size_t>(index)]
               : '0';
}

std::string DecimalText(int number) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + number % 10));
        number /= 10;
    } while (number != 0);
    return text;
}

// From 10^18 on, the amount is written as d.dddE<n>, with no symbol, grouping or layout.
std::string ExponentForm(const RoundedAmount& amount, const CurrencySettings& settings) {
    std::string text = amount.negative ? "-" : "";
    text += amount.digits.front();
    if (amount.digits.size() > 1) {
        text += settings.DecimalPoint;
        text.append(amount.digits, 1);
    }
    return text + "E" + DecimalText(amount.exponent - 1);
}

std::string NumberText(const RoundedAmount& amount, const CurrencySettings& settings) {
    std::string text;
    if (amount.exponent <= 0) {
        text = "0";
    }
    for (int i = 0; i < amount.exponent; ++i) {
        if (i > 0 && (amount.exponent - i) % 3 == 0) {
            text += settings.GroupSeparator;
        }
        text += DigitAt(amount.digits, i);
    }
    if (settings.Decimals > 0) {
        text += settings.DecimalPoint;
        const int shown = std::min<int>(settings.Decimals, significantDigits);
        for (int i = 0; i < shown; ++i) {
            text += DigitAt(amount.digits, amount.exponent + i);
        }
    }
    return text;
}

} // namespace

std::string CurrencyText(Extended value, const CurrencySettings& settings) {
    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == extendedSpecialExponent) {
        // Never asked for by the calculator, which only formats finite amounts.
        if (bits.significand << 1 != 0) {
            return "NAN";
        }
        return bits.negative ? "-INF" : "INF";
    }

    const RoundedAmount amount = Round(value, settings.Decimals);
    if (amount.exponent > significantDigits) {
        return ExponentForm(amount, settings);
    }
    const std::string number = NumberText(amount, settings);
    const bool negative = amount.negative && !amount.digits.empty();
    const std::string_view layout =
        negative ? negativeLayouts[std::min<std::size_t>(settings.NegativePattern, 15)]
                 : positiveLayouts[std::min<std::size_t>(settings.PositivePattern, 3)];
    std::string text;
    for (const char c : layout) {
        if (c == 'S') {
            text += settings.Symbol;
        } else if (c == 'N') {
            text += number;
        } else {
            text += c;
        }
    }
    return text;
}

std::string CurrencyText(Extended value) {
    return CurrencyText(value, ProcessCurrencySettings());
}

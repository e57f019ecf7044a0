#include "CurrencyText.h"

#include "DecimalConversion.h"
#include "ExtendedBits.h"
#include "FormattedText.h"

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

// An amount rounded for display: its significant digits and the count of digits before
// the decimal point. count leaves out trailing zeros (zero has none); the digits go on
// as '0' far enough that the currency form never looks past them: 18 integer digits
// and 18 decimals at most.
struct RoundedAmount {
    std::array<char, 2 * significantDigits> digits;
    int count = 0;
    int exponent = 0;
    bool negative = false;

    RoundedAmount() { digits.fill('0'); }

    std::string_view Digits(int from, int length) const {
        return {digits.data() + from, static_cast<std::size_t>(length)};
    }
};

// Writes the 18 digits of 10^17 <= number < 10^18 as two halves of nine, which the
// compiler divides by constants without a division instruction.
void WriteDigits(std::uint64_t number, RoundedAmount& amount) {
    constexpr std::uint64_t billion = 1'000'000'000;
    auto high = static_cast<std::uint32_t>(number / billion);
    auto low = static_cast<std::uint32_t>(number % billion);
    for (std::size_t i = significantDigits / 2; i-- > 0;) {
        amount.digits[i] = static_cast<char>('0' + high % 10);
        amount.digits[i + significantDigits / 2] = static_cast<char>('0' + low % 10);
        high /= 10;
        low /= 10;
    }
}

// The amount rounded to the given decimals, halves away from zero, judged on its 18
// leading significant digits.
RoundedAmount Round(Extended value, int decimals) {
    const ExtendedBits bits = BitsOf(value);
    RoundedAmount amount;
    // Zero and subnormals have no digits; neither is negative.
    if (bits.biasedExponent == 0) {
        return amount;
    }
    const SignificantDigits leading = EighteenSignificantDigits(value);
    WriteDigits(leading.digits, amount);
    amount.count = significantDigits;
    amount.exponent = leading.exponent;
    amount.negative = bits.negative;

    const int kept = amount.exponent + decimals;
    if (kept < 0) {
        return {};
    }
    if (kept < significantDigits) {
        const bool roundUp = amount.digits[static_cast<std::size_t>(kept)] >= '5';
        std::fill(amount.digits.begin() + kept, amount.digits.end(), '0');
        amount.count = kept;
        if (roundUp) {
            int carryAt = kept;
            while (carryAt > 0 && amount.digits[static_cast<std::size_t>(carryAt - 1)] == '9') {
                amount.digits[static_cast<std::size_t>(--carryAt)] = '0';
            }
            if (carryAt == 0) {
                amount.digits[0] = '1';
                amount.count = 1;
                ++amount.exponent;
            } else {
                ++amount.digits[static_cast<std::size_t>(carryAt - 1)];
            }
        } else if (kept == 0) {
            return {};
        }
    }
    while (amount.count > 0 && amount.digits[static_cast<std::size_t>(amount.count - 1)] == '0') {
        --amount.count;
    }
    return amount;
}

// From 10^18 on, the amount is written as d.dddE<n>, with no symbol, grouping or layout.
std::string ExponentForm(const RoundedAmount& amount, const CurrencySettings& settings) {
    std::string text = amount.negative ? "-" : "";
    text += amount.digits.front();
    if (amount.count > 1) {
        text += settings.DecimalPoint;
        text += amount.Digits(1, amount.count - 1);
    }
    // The exponent is 18 or more here.
    return text + "E" + DecimalText(static_cast<std::size_t>(amount.exponent - 1));
}

// The number text of the currency form (exponent at most 18): the integer digits in
// groups of three, then the decimal point and the decimals.
class NumberText {
public:
    NumberText(const RoundedAmount& amount, const CurrencySettings& settings)
        : amount_(amount), settings_(settings), integerDigits_(std::max(amount.exponent, 0)),
          decimals_(std::min<int>(settings.Decimals, significantDigits)) {}

    std::size_t Size() const {
        const auto digits = static_cast<std::size_t>(std::max(integerDigits_, 1));
        const std::size_t separators = (digits - 1) / 3;
        std::size_t size = digits + separators * settings_.GroupSeparator.size();
        if (decimals_ > 0) {
            size += settings_.DecimalPoint.size() + static_cast<std::size_t>(decimals_);
        }
        return size;
    }

    void AppendTo(std::string& text) const {
        if (integerDigits_ == 0) {
            text += '0';
        }
        // The first group holds one to three digits, every later group three.
        int at = 0;
        int group = (integerDigits_ + 2) % 3 + 1;
        while (at < integerDigits_) {
            if (at > 0) {
                text += settings_.GroupSeparator;
            }
            text += amount_.Digits(at, group);
            at += group;
            group = 3;
        }
        if (decimals_ > 0) {
            text += settings_.DecimalPoint;
            // A magnitude below 1 first has -exponent zeros after the point.
            const int leadingZeros = std::clamp(-amount_.exponent, 0, decimals_);
            text.append(static_cast<std::size_t>(leadingZeros), '0');
            text += amount_.Digits(integerDigits_, decimals_ - leadingZeros);
        }
    }

private:
    const RoundedAmount& amount_;
    const CurrencySettings& settings_;
    int integerDigits_;
    int decimals_;
};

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
    const NumberText number(amount, settings);
    const bool negative = amount.negative && amount.count > 0;
    const std::string_view layout =
        negative ? negativeLayouts[std::min<std::size_t>(settings.NegativePattern, 15)]
                 : positiveLayouts[std::min<std::size_t>(settings.PositivePattern, 3)];
    // Sized once, so that an amount whose text fits the string's own buffer allocates nothing.
    std::string text;
    text.reserve(layout.size() + settings.Symbol.size() + number.Size());
    for (const char c : layout) {
        if (c == 'S') {
            text += settings.Symbol;
        } else if (c == 'N') {
            number.AppendTo(text);
        } else {
            text += c;
        }
    }
    return text;
}

std::string CurrencyText(Extended value) {
    return CurrencyText(value, ProcessCurrencySettings());
}

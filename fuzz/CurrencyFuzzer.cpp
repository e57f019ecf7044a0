// Fuzzes currency text under arbitrary settings. An input is laid out as
//   bytes 0-9    the extended value, as it lies in memory
//   bytes 10-12  PositivePattern, NegativePattern, Decimals
//   then         a length byte (taken modulo 5) and that many bytes of GroupSeparator,
//                the same for DecimalPoint, and the rest, up to 255 bytes, as Symbol;
// missing bytes are zero or empty.

#include "CurrencyRelayout.h"
#include "CurrencyText.h"
#include "Describe.h"
#include "EighteenDigitCandidates.h"
#include "ExtendedBytes.h"
#include "PlainAmountReader.h"
#include "Require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t valueSize = 10;
constexpr int mostDecimalsShown = 18;

class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    std::string Text(std::size_t length) {
        const std::size_t taken = std::min(length, size_ - at_);
        std::string text(reinterpret_cast<const char*>(data_ + at_), taken);
        at_ += taken;
        return text;
    }

    Extended Value() {
        const Extended value = ExtendedFromBytes(data_, size_);
        at_ = std::min(size_, valueSize);
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

CurrencySettings ReadSettings(InputReader& input) {
    CurrencySettings settings;
    settings.PositivePattern = input.Byte();
    settings.NegativePattern = input.Byte();
    settings.Decimals = input.Byte();
    settings.GroupSeparator = input.Text(input.Byte() % 5);
    settings.DecimalPoint = input.Text(input.Byte() % 5);
    settings.Symbol = input.Text(255);
    return settings;
}

// One UTF-8 code point: an ASCII byte, or a lead byte followed by as many continuation
// bytes as it announces.
bool IsOneCharacter(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    return text.size() == length && std::all_of(text.begin() + 1, text.end(), [](char c) {
               return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
           });
}

bool IsZeroOrSubnormal(Extended value) {
    return BitsOf(value).biasedExponent == 0;
}

// What the plain text must say when it rests on the rounding c of the magnitude to 18
// significant digits: from 10^18 on, c itself in the exponent form; below, c rounded
// to the decimals with halves away from zero, cut to the 18 decimals shown, and
// negative when the value is and the rounded amount is not zero.
bool MatchesRounding(const PlainAmount& amount, const ExactDecimal& c, bool negative,
                     int decimals) {
    static const ExactDecimal tenToTheEighteenth{"1", -18};
    if (!(c < tenToTheEighteenth)) {
        return amount.exponentForm && amount.magnitude == c && amount.negative == negative;
    }
    const ExactDecimal rounded = RoundedHalfAway(c, decimals);
    // The sign follows the rounded amount, even where the decimals shown are all zero.
    const bool shownNegative = negative && !(rounded == ExactDecimal{});
    return !amount.exponentForm &&
           amount.magnitude == Truncated(rounded, std::min(decimals, mostDecimalsShown)) &&
           amount.negative == shownNegative;
}

// Reads the plain text back and holds it against every rounding of the value to 18
// significant digits that it may rest on.
void CheckPlainText(Extended value, int decimals, const std::string& text) {
    std::vector<ExactDecimal> candidates;
    if (!IsZeroOrSubnormal(value)) {
        candidates = EighteenDigitCandidates(value);
    } else {
        // Zero and subnormals have no digits.
        candidates.push_back(ExactDecimal{});
    }
    const auto describe = [&] {
        std::string details = Quote(text) + " for " + Describe(value) + " with " +
                              std::to_string(decimals) + " decimals; 18-digit roundings:";
        for (const ExactDecimal& c : candidates) {
            details += " " + ToString(c);
        }
        return details;
    };
    const auto amount = ReadPlainAmount(text, std::min(decimals, mostDecimalsShown));
    Require(amount.has_value(), "a plain currency text is well formed", describe);
    const bool negative = BitsOf(value).negative && !IsZeroOrSubnormal(value);
    Require(std::any_of(candidates.begin(), candidates.end(),
                        [&](const ExactDecimal& c) {
                            return MatchesRounding(*amount, c, negative, decimals);
                        }),
            "a plain currency text is the value rounded to the decimals, judged on 18 digits",
            describe);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    const Extended raw = input.Value();
    const CurrencySettings settings = ReadSettings(input);
    if (!IsCanonical(raw) || IsNaN(raw) || IsInfinite(raw)) {
        // Never asked for by the calculator: such patterns must only come through
        // without harm.
        CurrencyText(raw, settings);
        if (IsNaN(Canonical(raw)) || IsInfinite(Canonical(raw))) {
            return 0;
        }
    }
    const Extended value = Canonical(raw);

    const std::string plain = CurrencyText(value, PlainSettings(settings.Decimals));
    CheckPlainText(value, settings.Decimals, plain);

    const std::string text = CurrencyText(value, settings);
    // Separators are meant to be one character; any other text must only come through
    // without harm, as what it gives is nobody's promise.
    if (!IsOneCharacter(settings.GroupSeparator) || !IsOneCharacter(settings.DecimalPoint)) {
        return 0;
    }
    Require(
        text == Relayout(plain, settings),
        "the settings change only the symbol, separators and layout around the same digits",
        [&] { return Quote(text) + " against plain " + Quote(plain) + " for " + Describe(value); });
    return 0;
}

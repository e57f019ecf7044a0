// Fuzzes the reading of entry texts. The input is the text, with long runs of one
// character written compactly (see RunLengthText.h).

#include "DecimalScaling.h"
#include "Describe.h"
#include "EntryAutomaton.h"
#include "EntrySyntax.h"
#include "FigureRoundingCheck.h"
#include "Require.h"
#include "RunLengthText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Beyond these, a nonzero mantissa (a whole number from 1 to about 1.2 x 10^4932)
// scaled by 10^k is certainly infinite, or certainly below half the smallest subnormal.
constexpr std::int64_t surelyInfiniteFrom = 5'000;
constexpr std::int64_t surelyZeroBelow = -10'000;

// Ten times and plus the next digit, each step rounded: the value the mantissa
// digits stand for before any scaling.
Extended MantissaValue(const std::string& digits) {
    Extended value = 0;
    for (const char digit : digits) {
        // Infinity stays infinite.
        if (IsInfinite(value)) {
            break;
        }
        value = value * 10;
        value = value + (digit - '0');
    }
    return value;
}

void CheckAcceptedValue(Extended value, const EntryReading& reading, const std::string& text) {
    const Extended mantissa = MantissaValue(reading.mantissaDigits);
    const std::int64_t k = reading.exponent - reading.fractionDigits;
    const auto describe = [&] {
        return Quote(text) + "\nvalue " + Describe(value) + ", mantissa " + Describe(mantissa) +
               ", k " + std::to_string(k);
    };
    Require(BitsOf(value).negative == reading.negative,
            "an accepted entry has the sign of its text", describe);
    const Extended magnitude = Magnitude(value);
    if (mantissa == 0) {
        Require(magnitude == 0, "a zero mantissa gives zero whatever the exponent", describe);
    } else if (IsInfinite(mantissa) || k >= surelyInfiniteFrom) {
        Require(IsInfinite(magnitude), "a value beyond the extended range is infinite", describe);
    } else if (k < surelyZeroBelow) {
        Require(magnitude == 0, "a value far below the extended range is zero", describe);
    } else {
        // One rounded scaling by a rounded power of ten stays within two units of the
        // correctly rounded mantissa x 10^k.
        const Extended nearest = NearestScaled(mantissa, k);
        Require(WithinTwoUnits(magnitude, nearest),
                "an accepted entry is its mantissa scaled by 10^k to within two units",
                [&] { return describe() + ", nearest " + Describe(nearest); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = ExpandRuns(data, size);
    // A buffer of exactly the text's size, so that AddressSanitizer sees any read past its
    // end; a string keeps spare room there.
    const auto exact = std::make_unique_for_overwrite<char[]>(text.size());
    std::copy(text.begin(), text.end(), exact.get());
    const Entry entry = ParseEntry(std::string_view(exact.get(), text.size()));
    const EntryReading reading = ReadEntry(text);
    const auto describe = [&] {
        return Quote(text) + "\nposition " + std::to_string(entry.position) + ", expected " +
               std::to_string(reading.position) + ", value " + Describe(entry.value);
    };
    Require(entry.position == reading.position,
            "the position is 0 for an accepted text, else the first character that does not fit",
            describe);
    if (entry.accepted()) {
        CheckAcceptedValue(entry.value, reading, text);
    } else {
        const Extended mantissa = MantissaValue(reading.mantissaDigits);
        Require(
            entry.value == mantissa && !BitsOf(entry.value).negative,
            "a rejected entry's value is its mantissa digits read so far, unscaled and unsigned",
            [&] { return describe() + ", mantissa " + Describe(mantissa); });
    }
    CheckToFigure(entry.value);
    return 0;
}

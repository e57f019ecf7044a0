// Fuzzes the conversions between Figures and extended values. An input is six Figure
// bytes followed by the ten bytes of an extended value, as they lie in memory; missing
// bytes are zero.

#include "BinaryValues.h"
#include "Describe.h"
#include "ExtendedBytes.h"
#include "Figure.h"
#include "FigureRoundingCheck.h"
#include "Require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr std::size_t figureSize = 6;

// Any six bytes made a valid Figure: an exponent byte of 0 means zero, stored as six
// zero bytes.
Figure FigureFromBytes(const std::uint8_t* data, std::size_t size) {
    Figure figure;
    std::copy_n(data, std::min(size, figureSize), figure.bytes.begin());
    if (figure.bytes[0] == 0) {
        figure = Figure{};
    }
    return figure;
}

// The value of a Figure read straight from its layout, with no bit fiddling of the
// extended format: (-1)^sign x (2^39 + fraction) x 2^(exponent - 168).
Extended ValueFromLayout(const Figure& figure) {
    if (figure.bytes[0] == 0) {
        return 0;
    }
    Extended fraction = figure.bytes[5] & 0x7F;
    for (int i = 4; i >= 1; --i) {
        fraction = fraction * 256 + figure.bytes[i];
    }
    const Extended magnitude = ScaledByTwo(TwoTo(39) + fraction, figure.bytes[0] - 168);
    return (figure.bytes[5] & 0x80) != 0 ? -magnitude : magnitude;
}

std::string Hex(const Figure& figure) {
    std::string text;
    for (const std::uint8_t byte : figure.bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X ", byte);
        text += pair;
    }
    return text;
}

void CheckRoundTrip(const Figure& figure) {
    const Extended value = FromFigure(figure);
    const auto describe = [&] { return "figure " + Hex(figure) + "value " + Describe(value); };
    Require(value == ValueFromLayout(figure), "FromFigure gives the value of the layout", describe);
    Require(ToFigure(value) == figure, "ToFigure(FromFigure(f)) == f", describe);
}

void CheckAnyPattern(Extended value) {
    // Patterns that arithmetic never makes have no proper value: they must only come
    // through without harm, and with the exponent of infinities raise EOverflow.
    if (!IsCanonical(value)) {
        const bool special = IsNaN(Canonical(value)) || IsInfinite(Canonical(value));
        bool overflowed = false;
        try {
            ToFigure(value);
        } catch (const EOverflow&) {
            overflowed = true;
        }
        Require(!special || overflowed,
                "ToFigure raises EOverflow on every pattern with the exponent of infinities",
                [&] { return "value " + Describe(value); });
        value = Canonical(value);
    }
    CheckToFigure(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRoundTrip(FigureFromBytes(data, size));
    const std::size_t used = std::min(size, figureSize);
    CheckAnyPattern(ExtendedFromBytes(data + used, size - used));
    return 0;
}

/*
 * Unpacks a Figure into an Extended, and keeps the overflow throw out of line for PackedFigureOf.
 */
#include "Figure.h"

namespace figure_layout {

[[gnu::noinline, gnu::cold]] void ThrowFigureOverflow() {
    throw EOverflow();
}

} // namespace figure_layout

using namespace figure_layout;

Extended FromFigure(Figure figure) {
    const std::uint64_t packed = PackedOf(figure);
    const auto exponent = static_cast<int>(packed & 0xFF);
    if (exponent == 0) {
        return 0;
    }
    ExtendedBits bits;
    // The leading one is not stored, so it is put back at bit 39 and the shift takes it to bit 63.
    bits.significand = (std::uint64_t{1} << 39 | (packed >> 8 & fractionMask)) << droppedBits;
    bits.biasedExponent = static_cast<std::uint16_t>(exponent - bias + extendedBias);
    bits.negative = (packed >> 47 & 1) != 0;
    return ExtendedOf(bits);
}

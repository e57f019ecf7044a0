/*
 * Rounds a value's exact expansion to 18 significant digits and, on a tie, adds the neighbour on
 * the other side.
 */
#include "EighteenDigitCandidates.h"

#include "ExactExpansion.h"

#include <string>

namespace {

constexpr int keptDigits = 18;

ExactDecimal Candidate(std::uint64_t digits, int exponent) {
    // The number is digits x 10^(exponent - 18): 1 is 10^17 with exponent 1, hence 17 decimals.
    return ExactDecimal{std::to_string(digits), keptDigits - exponent};
}

} // namespace

std::vector<ExactDecimal> EighteenDigitCandidates(Extended value) {
    const DecimalExpansion exact = ExpansionOf(value);
    const SignificantDigits nearest = RoundedToSignificantDigits(exact, keptDigits);
    std::vector<ExactDecimal> candidates{Candidate(nearest.digits, nearest.exponent)};
    // A magnitude exactly halfway between two 18-digit numbers rests on either.
    DecimalExpansion significant = exact;
    // With trailing zeros gone, a tie is exactly 19 digits ending in 5.
    while (significant.digits.size() > 1 && significant.digits.back() == '0') {
        significant.digits.pop_back();
        ++significant.exponent;
    }
    const std::size_t kept = keptDigits;
    if (significant.digits.size() == kept + 1 && significant.digits.back() == '5') {
        const bool evenBelow = (significant.digits[kept - 1] - '0') % 2 == 0;
        // Nudged off the tie, an even 18th digit rounds up and an odd one stays, giving the
        // neighbour that half-to-even passes over: ...45 becomes ...46, then ...5.
        significant.digits.back() = evenBelow ? '6' : '4';
        const SignificantDigits other = RoundedToSignificantDigits(significant, keptDigits);
        candidates.push_back(Candidate(other.digits, other.exponent));
    }
    return candidates;
}

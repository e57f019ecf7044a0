/*
 * Writes pseudo-random number texts from one seeded generator. Next draws one of ten equally
 * likely cases to pick a shape, then fills it in with further draws through Below and Digits. The
 * generator's state carries over from one text to the next, so adding, dropping or reordering a
 * draw changes the texts that follow.
 */
#include "RealisticEntries.h"

#include <array>
#include <cstdint>
#include <random>

namespace {

class EntryWriter {
public:
    explicit EntryWriter(unsigned seed) : random_(seed) {}

    std::string Next() {
        std::string text;
        switch (Below(10)) {
        case 0: // "  1200"
            text.append(1 + Below(2), ' ');
            text += Digits(1 + Below(5), true);
            break;
        case 1: // "+40", "-3.5"
            text += Below(2) == 0 ? '+' : '-';
            text += Digits(1 + Below(3), true);
            if (Below(2) == 0) {
                text += '.' + Digits(1, false);
            }
            break;
        case 2: // "1.5E+3", "25e-2", "4e4"
            text += Digits(1 + Below(2), true);
            if (Below(2) == 0) {
                text += '.' + Digits(1 + Below(2), false);
            }
            text += Below(2) == 0 ? 'E' : 'e';
            text += std::array{"", "+", "-"}[Below(3)];
            // One exponent digit, 0 to 4: the largest value, 99.99e4, is 999,900 and so has no
            // more whole digits than the plain amounts.
            text += static_cast<char>('0' + Below(5));
            break;
        case 3: // "0.125", ".5"
            text += Below(2) == 0 ? "0." : ".";
            text += Digits(1 + Below(4), false);
            break;
        case 4:
        case 5: // "1733.333333", "24.038461538"
            text += Digits(1 + Below(6), true) + '.' + Digits(5 + Below(5), false);
            break;
        case 6:
        case 7: // "12.50", "4333.33"
            text += Digits(1 + Below(6), true) + '.' + Digits(2, false);
            break;
        // Cases 8 and 9, so about a fifth of the entries are plain whole numbers.
        default: // "52000"
            text += Digits(1 + Below(6), true);
            break;
        }
        return text;
    }

private:
    // Gives 0 to limit - 1; limit must not be 0.
    unsigned Below(unsigned limit) { return static_cast<unsigned>(random_() % limit); }

    std::string Digits(unsigned count, bool leadingNonZero) {
        std::string digits;
        for (unsigned i = 0; i < count; ++i) {
            // Only the first digit is kept from being 0, as '1' + Below(9) gives 1 to 9.
            const bool first = i == 0 && leadingNonZero;
            digits += static_cast<char>(first ? '1' + Below(9) : '0' + Below(10));
        }
        return digits;
    }

    std::mt19937 random_;
};

} // namespace

std::vector<std::string> RealisticEntries(std::size_t count, unsigned seed) {
    EntryWriter writer(seed);
    std::vector<std::string> entries;
    entries.reserve(count);
    while (entries.size() < count) {
        entries.push_back(writer.Next());
    }
    return entries;
}

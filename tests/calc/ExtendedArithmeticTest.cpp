// The extended arithmetic bit for bit against the x87: every pair of a table of edge values,
// then millions of random operands shaped to each region where rounding is hard. Where there
// is no x87, digests of the same kinds of pairs that the x87 gave stand in for it.
#include "Extended.h"
#include "X87Oracle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

int OurComparison(const ExtendedBits& a, const ExtendedBits& b) {
    const Extended x = ExtendedOf(a);
    const Extended y = ExtendedOf(b);
    return x < y ? -1 : x > y ? 1 : x == y ? 0 : 2;
}

// Used by the tests against the x87 alone, as PairsPerRegion is: unused on other processors.
[[maybe_unused]] std::string Hex(const ExtendedBits& bits) {
    char text[32];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", bits.negative ? '-' : '+',
                  bits.biasedExponent, static_cast<unsigned long long>(bits.significand));
    return text;
}

// Runs every operation on each pair it is given and keeps the first disagreements.
constexpr std::uint64_t lead = extendedLeadingBit;
constexpr std::uint64_t ones = ~std::uint64_t{0};
constexpr std::uint16_t bias = extendedBias;
constexpr std::uint16_t special = extendedSpecialExponent;

// Both signs of: significands that carry, tie or cancel at exponents from the lowest normal to
// the largest, the edges of the subnormals, zero, the infinities, quiet and signalling NaNs,
// and the patterns the x87 refuses.
std::vector<ExtendedBits> EdgeValues() {
    const std::uint64_t significands[] = {lead,
                                          lead | 1,
                                          lead | 2,
                                          ones,
                                          ones - 1,
                                          lead | lead >> 1,
                                          0xAAAA'AAAA'AAAA'AAAA,
                                          0xCCCC'CCCC'CCCC'CCCD,
                                          lead | std::uint64_t{1} << 32,
                                          0xFFFF'FFFF'0000'0000,
                                          lead | 0x400,
                                          0xA000'0000'0000'0000};
    const std::uint16_t exponents[] = {
        1,    2,        3,         63,        64,          65,           bias - 64,   bias - 1,
        bias, bias + 1, bias + 63, bias + 64, bias + 8000, special - 64, special - 2, special - 1};
    std::vector<ExtendedBits> magnitudes;
    for (const std::uint16_t exponent : exponents) {
        for (const std::uint64_t significand : significands) {
            magnitudes.push_back({significand, exponent, false});
        }
    }
    for (const std::uint64_t subnormal :
         {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, ones >> 1, lead >> 1,
          std::uint64_t{1} << 32, (lead >> 1) | 1}) {
        magnitudes.push_back({subnormal, 0, false});
    }
    magnitudes.push_back({0, 0, false});
    magnitudes.push_back(InfinityBits(false));
    for (const std::uint64_t nan : {lead | extendedQuietBit, lead | extendedQuietBit | 1, ones,
                                    lead | 1, lead | 0x1234, lead | (extendedQuietBit >> 1)}) {
        magnitudes.push_back({nan, special, false});
    }
    // A pseudo-denormal, an unnormal and a pseudo-infinity.
    magnitudes.push_back({lead | 5, 0, false});
    magnitudes.push_back({lead >> 1, bias, false});
    magnitudes.push_back({0, special, false});

    std::vector<ExtendedBits> values;
    for (ExtendedBits magnitude : magnitudes) {
        values.push_back(magnitude);
        magnitude.negative = true;
        values.push_back(magnitude);
    }
    return values;
}

// PAYTROVE_SWEEP_FACTOR multiplies the random pairs, for a longer sweep than the tests' own.
[[maybe_unused]] std::size_t PairsPerRegion() {
#if defined(__SANITIZE_ADDRESS__)
    std::size_t pairs = 100'000;
#else
    std::size_t pairs = 1'000'000;
#endif
    if (const char* factor = std::getenv("PAYTROVE_SWEEP_FACTOR")) {
        pairs *= std::strtoull(factor, nullptr, 10);
    }
    return pairs;
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    int Between(int low, int high) {
        return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Coin() { return (random_() & 1) != 0; }

    // A significand whose low bits are zeros, or ones, or a short pattern: the shapes that
    // land on ties and carry through every place.
    std::uint64_t Significand() {
        const std::uint64_t bits = Bits();
        const unsigned low = static_cast<unsigned>(Between(0, 63));
        switch (Between(0, 4)) {
        case 0:
            return lead | bits;
        case 1:
            return lead | (bits >> low << low);
        case 2:
            return ones - (bits >> low);
        case 3:
            return lead | (bits >> low);
        default:
            return lead | (Coin() ? ones >> low : (ones >> low) << (low / 2));
        }
    }

    ExtendedBits Value(int biasedExponent) {
        if (biasedExponent <= 0) {
            // A subnormal, from the significand shifted to its place.
            const int shift = std::min(1 - biasedExponent, 64);
            return {shift >= 64 ? 1 : Significand() >> shift, 0, Coin()};
        }
        return {Significand(), static_cast<std::uint16_t>(std::min(biasedExponent, special - 1)),
                Coin()};
    }

private:
    std::mt19937_64 random_;
};

struct Region {
    const char* name;
    void (*pair)(Operands&, ExtendedBits&, ExtendedBits&);
};

const Region regions[] = {
    {"sums that carry and tie",
     [](Operands& random, ExtendedBits& a, ExtendedBits& b) {
         const int exponent = random.Between(bias - 64, bias + 64);
         a = random.Value(exponent);
         b = random.Value(exponent - random.Between(0, 70));
     }},
    {"differences that cancel",
     [](Operands& random, ExtendedBits& a, ExtendedBits& b) {
         const int exponent = random.Between(bias - 64, bias + 64);
         a = random.Value(exponent);
         b = a;
         b.negative = random.Coin();
         b.biasedExponent = static_cast<std::uint16_t>(exponent - random.Between(0, 1));
         b.significand = b.significand - (random.Bits() >> random.Between(0, 63));
         b.significand |= lead;
     }},
    {"products and quotients around the subnormals",
     [](Operands& random, ExtendedBits& a, ExtendedBits& b) {
         const int exponent = random.Between(1, 400);
         a = random.Value(exponent);
         // The exponent a product or a quotient with b lands on, below the lowest normal.
         const int target = random.Between(-70, 3);
         b = random.Value(random.Coin() ? target - exponent + bias : exponent - target + bias);
     }},
    {"sums of subnormals",
     [](Operands& random, ExtendedBits& a, ExtendedBits& b) {
         a = random.Value(random.Between(-66, 70));
         b = random.Value(random.Between(-66, 70));
     }},
    {"the overflow edge",
     [](Operands& random, ExtendedBits& a, ExtendedBits& b) {
         const int exponent = random.Between(bias, special - 1);
         a = random.Value(exponent);
         const int target = random.Between(special - 4, special + 2);
         b = random.Value(random.Coin() ? target - exponent + bias : exponent - target + bias);
         if (random.Between(0, 3) == 0) {
             b = random.Value(special - random.Between(1, 3));
         }
     }},
    {"the Figure range",
     [](Operands& random, ExtendedBits& a, ExtendedBits& b) {
         // Forty significant bits, as the six-byte figures hold.
         a = random.Value(random.Between(bias - 130, bias + 130));
         b = random.Value(random.Between(bias - 130, bias + 130));
         a.significand &= ones << 24;
         if (random.Coin()) {
             b.significand &= ones << 24;
         }
     }},
    {"any pattern",
     [](Operands& random, ExtendedBits& a, ExtendedBits& b) {
         for (ExtendedBits* value : {&a, &b}) {
             const std::uint64_t top = random.Bits();
             *value = {random.Bits(), static_cast<std::uint16_t>(top & 0x7FFF),
                       (top & 0x8000) != 0};
             if (value->biasedExponent != 0) {
                 value->significand |= lead;
             } else {
                 value->significand &= ~lead;
             }
         }
     }},
};

// The results of the four operations (division twice, the second by a divisor's reciprocal)
// and the comparison over a run of pairs, folded into one number (FNV-1a over their fields).
class Digest {
public:
    void Add(const ExtendedBits& bits) {
        Mix(bits.significand);
        Mix(bits.biasedExponent | (bits.negative ? 0x1'0000u : 0u));
    }
    void Mix(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value_ = (value_ ^ (word >> (8 * i) & 0xFF)) * 1'099'511'628'211u;
        }
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14'695'981'039'346'656'037u;
};

void AddOurResults(const ExtendedBits& a, const ExtendedBits& b, Digest& digest) {
    const Extended x = ExtendedOf(a);
    const Extended y = ExtendedOf(b);
    digest.Add(BitsOf(x + y));
    digest.Add(BitsOf(x - y));
    digest.Add(BitsOf(x * y));
    digest.Add(BitsOf(x / y));
    digest.Add(BitsOf(x / ExtendedDivisor(y)));
    digest.Mix(static_cast<std::uint64_t>(OurComparison(a, b)));
}

// Every pair of the edge values, then 20,000 pairs of each region.
template <typename AddResults> std::vector<std::uint64_t> Digests(AddResults addResults) {
    std::vector<std::uint64_t> digests;
    const std::vector<ExtendedBits> values = EdgeValues();
    Digest edges;
    for (const ExtendedBits& a : values) {
        for (const ExtendedBits& b : values) {
            addResults(a, b, edges);
        }
    }
    digests.push_back(edges.Value());
    std::uint64_t seed = 4049;
    for (const Region& region : regions) {
        Operands random(seed++);
        Digest digest;
        for (int i = 0; i < 20'000; ++i) {
            ExtendedBits a;
            ExtendedBits b;
            region.pair(random, a, b);
            addResults(a, b, digest);
        }
        digests.push_back(digest.Value());
    }
    return digests;
}

// What the x87 gives for those pairs, as the x87 itself confirms below where there is one:
// on any other processor the same digests say that the results are the x87's, bit for bit.
const std::vector<std::uint64_t> x87Digests = {
    0x7acf'f692'f900'ee58, // every pair of the edge values
    0xc89c'13eb'b199'a1fd, // sums that carry and tie
    0x0440'e139'b71e'686f, // differences that cancel
    0xb507'd79c'3aa6'284d, // products and quotients around the subnormals
    0x3f33'b755'78d6'e8b2, // sums of subnormals
    0x2a65'cf75'bea2'3bbc, // the overflow edge
    0xc78b'66ca'966a'7954, // the Figure range
    0x9c11'0465'69a6'3ba6, // any pattern
};

TEST(ExtendedArithmeticTest, GivesTheX87sResultsOnEveryProcessor) {
    const std::vector<std::uint64_t> ours = Digests(AddOurResults);
    for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(ours[i], x87Digests[i]) << "digest " << i << ": 0x" << std::hex << ours[i];
    }
}

#ifdef PAYTROVE_HAS_X87

using Operation = ExtendedBits (*)(const ExtendedBits&, const ExtendedBits&);

struct OperationPair {
    const char* name;
    Operation ours;
    Operation x87;
};

const OperationPair operations[] = {
    {"+",
     [](const ExtendedBits& a, const ExtendedBits& b) {
         return BitsOf(ExtendedOf(a) + ExtendedOf(b));
     },
     x87::Add},
    {"-",
     [](const ExtendedBits& a, const ExtendedBits& b) {
         return BitsOf(ExtendedOf(a) - ExtendedOf(b));
     },
     x87::Subtract},
    {"*",
     [](const ExtendedBits& a, const ExtendedBits& b) {
         return BitsOf(ExtendedOf(a) * ExtendedOf(b));
     },
     x87::Multiply},
    {"/",
     [](const ExtendedBits& a, const ExtendedBits& b) {
         return BitsOf(ExtendedOf(a) / ExtendedOf(b));
     },
     x87::Divide},
    {"/ (by its reciprocal)",
     [](const ExtendedBits& a, const ExtendedBits& b) {
         return BitsOf(ExtendedOf(a) / ExtendedDivisor(ExtendedOf(b)));
     },
     x87::Divide},
};

class Judge {
public:
    Judge() { x87::UseExtendedPrecision(); }

    void Check(const ExtendedBits& a, const ExtendedBits& b) {
        for (const OperationPair& operation : operations) {
            const ExtendedBits ours = operation.ours(a, b);
            const ExtendedBits expected = operation.x87(a, b);
            if (!(ours == expected)) {
                Disagree(Hex(a) + " " + operation.name + " " + Hex(b) + " = " + Hex(expected) +
                         ", ours " + Hex(ours));
            }
        }
        const int order = OurComparison(a, b);
        const int expectedOrder = x87::Compare(a, b);
        if (order != expectedOrder) {
            Disagree(Hex(a) + " <=> " + Hex(b) + " = " + std::to_string(expectedOrder) + ", ours " +
                     std::to_string(order));
        }
        ++pairs_;
    }

    void Report() const {
        EXPECT_EQ(disagreements_, 0u) << "of " << pairs_ << " pairs:\n" << examples_;
    }

private:
    void Disagree(const std::string& line) {
        if (++disagreements_ <= 12) {
            examples_ += line + "\n";
        }
    }

    std::size_t pairs_ = 0;
    std::size_t disagreements_ = 0;
    std::string examples_;
};

TEST(ExtendedX87Test, EveryPairOfEdgeValues) {
    const std::vector<ExtendedBits> values = EdgeValues();
    Judge judge;
    for (const ExtendedBits& a : values) {
        for (const ExtendedBits& b : values) {
            judge.Check(a, b);
        }
    }
    judge.Report();
}

TEST(ExtendedX87Test, RandomOperandsInEachRegion) {
    const std::size_t pairs = PairsPerRegion();
    std::uint64_t seed = 2027;
    for (const Region& region : regions) {
        SCOPED_TRACE(region.name);
        Operands random(seed++);
        Judge judge;
        for (std::size_t i = 0; i < pairs; ++i) {
            ExtendedBits a;
            ExtendedBits b;
            region.pair(random, a, b);
            judge.Check(a, b);
            judge.Check(b, a);
        }
        judge.Report();
    }
}

TEST(ExtendedX87Test, GivesTheDigestsTheTestsHoldEveryProcessorTo) {
    x87::UseExtendedPrecision();
    const std::vector<std::uint64_t> x87 =
        Digests([](const ExtendedBits& a, const ExtendedBits& b, Digest& digest) {
            digest.Add(x87::Add(a, b));
            digest.Add(x87::Subtract(a, b));
            digest.Add(x87::Multiply(a, b));
            digest.Add(x87::Divide(a, b));
            digest.Add(x87::Divide(a, b));
            digest.Mix(static_cast<std::uint64_t>(x87::Compare(a, b)));
        });
    for (std::size_t i = 0; i < x87.size(); ++i) {
        EXPECT_EQ(x87[i], x87Digests[i]) << "digest " << i << ": 0x" << std::hex << x87[i];
    }
}

#endif

} // namespace

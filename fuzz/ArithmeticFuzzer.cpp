// Fuzzes the extended arithmetic against the x87. An input is two extended values of ten
// bytes each, as the x87 lays them out in memory; missing bytes are zero. Every pattern
// counts, the ones the x87 refuses included.
#include "Describe.h"
#include "ExtendedBytes.h"
#include "Require.h"
#include "X87Oracle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::size_t valueSize = 10;

#ifdef PAYTROVE_HAS_X87
void RequireSame(const char* property, ExtendedBits ours, ExtendedBits x87, Extended a,
                 Extended b) {
    Require(ours == x87, property, [&] {
        return Describe(a) + " and " + Describe(b) + ": x87 " + Describe(ExtendedOf(x87)) +
               ", ours " + Describe(ExtendedOf(ours));
    });
}

int Order(Extended a, Extended b) {
    return a < b ? -1 : a > b ? 1 : a == b ? 0 : 2;
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t first = std::min(size, valueSize);
    const Extended a = ExtendedFromBytes(data, first);
    const Extended b = ExtendedFromBytes(data + first, size - first);
#ifdef PAYTROVE_HAS_X87
    static const bool precisionSet = (x87::UseExtendedPrecision(), true);
    (void)precisionSet;
    const ExtendedBits x = BitsOf(a);
    const ExtendedBits y = BitsOf(b);
    RequireSame("a + b is the x87's sum", BitsOf(a + b), x87::Add(x, y), a, b);
    RequireSame("a - b is the x87's difference", BitsOf(a - b), x87::Subtract(x, y), a, b);
    RequireSame("a x b is the x87's product", BitsOf(a * b), x87::Multiply(x, y), a, b);
    RequireSame("a / b is the x87's quotient", BitsOf(a / b), x87::Divide(x, y), a, b);
    Require(Order(a, b) == x87::Compare(x, y), "a and b compare as on the x87",
            [&] { return Describe(a) + " and " + Describe(b); });
#else
    // Without an oracle the operations still run under the sanitizers.
    const Extended results[] = {a + b, a - b, a * b, a / b};
    (void)results;
#endif
    return 0;
}

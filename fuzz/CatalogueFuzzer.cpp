// Fuzzes the reader of compiled catalogues and of their plural rules with whatever bytes come:
// a catalogue read from them either translates or gives the text back, never reads outside
// them, and its plural rule always picks one of its forms. The same bytes are read as a
// header's Plural-Forms line as well, where the parser meets expressions at once.

#include "MoCatalogue.h"
#include "PluralRule.h"
#include "Require.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr unsigned long counts[] = {0, 1, 2, 5, 11, 22, 101, 4294967295UL, 18446744073709551615UL};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const MoCatalogue catalogue(bytes);
    for (std::size_t index = 0; index < catalogue.Size(); ++index) {
        const std::string key(catalogue.KeyAt(index));
        // A key out of order is not found, and stands for itself.
        const std::string_view translated = catalogue.Translate(key);
        const auto inside = [&](std::string_view text) {
            return translated.data() >= text.data() &&
                   translated.data() + translated.size() <= text.data() + text.size();
        };
        Require(inside(bytes) || inside(key), "a translation lies inside the catalogue");
        for (unsigned long count : counts) {
            catalogue.Plural({key, "plural"}, count);
        }
    }
    Require(catalogue.Translate("no such\004text") == "text", "a missing text is the English");
    const std::string header = "Plural-Forms: " + bytes + "\n";
    if (const std::optional<PluralRule> rule = PluralRule::FromHeader(header)) {
        for (unsigned long count : counts) {
            Require(rule->FormOf(count) < rule->Forms(), "a rule picks one of its forms");
        }
    }
    return 0;
}

#pragma once

#include "Catalogue.h"
#include "PluralRule.h"

#include <cstdint>
#include <string>
#include <string_view>

// A compiled gettext catalogue (.mo) read in place, without the C library's gettext: the
// Windows programs carry theirs as resources, and Windows has no libintl. The texts are found
// by binary search over the catalogue's sorted keys (a text with a context is keyed as
// "context\004text"), plural forms picked by the rule its header gives (PluralRule). A
// catalogue that is not one, or whose tables point outside it, translates nothing.
class MoCatalogue final : public Catalogue {
public:
    // bytes stays where it is for as long as the catalogue is used.
    explicit MoCatalogue(std::string_view bytes);

    bool Valid() const { return count != 0; }

    std::string_view Translate(std::string_view marked) const override;
    std::string_view Plural(const PluralText& text, unsigned long count) const override;

    // The catalogue's language, as its header names it ("pt_BR"), or empty.
    std::string Language() const;

    // The catalogue's keys, in its order, and whether each has plural forms (what a key with
    // plural forms keeps after its singular).
    std::size_t Size() const { return count; }
    std::string_view KeyAt(std::size_t index) const;
    bool HasPluralForms(std::size_t index) const;

private:
    std::uint32_t Word(std::size_t offset) const;
    // The string that the table entry at offset describes (its length and place), or none.
    std::string_view StringAt(std::uint32_t tableOffset, std::size_t index) const;
    std::optional<std::size_t> Find(std::string_view key) const;
    std::string_view Translation(std::size_t index) const;

    std::string_view bytes;
    bool swapped = false;
    std::size_t count = 0;
    std::uint32_t originals = 0;
    std::uint32_t translations = 0;
    std::string_view header;
    PluralRule rule = PluralRule::English();
};

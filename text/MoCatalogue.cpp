#include "MoCatalogue.h"

namespace {

constexpr std::uint32_t magic = 0x950412DE;
constexpr std::uint32_t swappedMagic = 0xDE120495;
constexpr std::size_t headerBytes = 28;

// The key of a table entry: up to the NUL that ends its singular.
std::string_view Singular(std::string_view original) {
    return original.substr(0, original.find('\0'));
}

} // namespace

MoCatalogue::MoCatalogue(std::string_view catalogueBytes) : bytes(catalogueBytes) {
    if (bytes.size() < headerBytes) {
        return;
    }
    const std::uint32_t first = Word(0);
    if (first != magic && first != swappedMagic) {
        return;
    }
    swapped = first == swappedMagic;
    // Only revision 0 and its compatible minor revisions are known.
    if ((Word(4) >> 16) != 0) {
        return;
    }
    const std::size_t entries = Word(8);
    originals = Word(12);
    translations = Word(16);
    // Both tables, eight bytes an entry, lie inside the catalogue.
    const auto tableFits = [&](std::uint32_t offset) {
        return offset <= bytes.size() && entries <= (bytes.size() - offset) / 8;
    };
    if (!tableFits(originals) || !tableFits(translations)) {
        return;
    }
    for (std::size_t index = 0; index < entries; ++index) {
        if (StringAt(originals, index).data() == nullptr ||
            StringAt(translations, index).data() == nullptr) {
            return;
        }
    }
    count = entries;
    if (const std::optional<std::size_t> found = Find("")) {
        header = Translation(*found);
        if (std::optional<PluralRule> own = PluralRule::FromHeader(header)) {
            rule = std::move(*own);
        }
    }
}

std::uint32_t MoCatalogue::Word(std::size_t offset) const {
    const auto byte = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + at]));
    };
    const std::uint32_t little = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    const std::uint32_t big = byte(3) | byte(2) << 8 | byte(1) << 16 | byte(0) << 24;
    return swapped ? big : little;
}

std::string_view MoCatalogue::StringAt(std::uint32_t tableOffset, std::size_t index) const {
    const std::size_t entry = tableOffset + index * 8;
    const std::uint32_t length = Word(entry);
    const std::uint32_t offset = Word(entry + 4);
    // The string and the NUL after it.
    if (offset >= bytes.size() || length >= bytes.size() - offset ||
        bytes[offset + length] != '\0') {
        return {};
    }
    return bytes.substr(offset, length);
}

std::string_view MoCatalogue::KeyAt(std::size_t index) const {
    return Singular(StringAt(originals, index));
}

bool MoCatalogue::HasPluralForms(std::size_t index) const {
    return StringAt(originals, index).find('\0') != std::string_view::npos;
}

std::string_view MoCatalogue::Translation(std::size_t index) const {
    return StringAt(translations, index);
}

std::optional<std::size_t> MoCatalogue::Find(std::string_view key) const {
    // msgfmt sorts the keys by their bytes.
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = KeyAt(middle).compare(key);
        if (order == 0) {
            return middle;
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

std::string_view MoCatalogue::Translate(std::string_view marked) const {
    // The empty text's translation is the catalogue's header.
    if (marked.empty()) {
        return marked;
    }
    if (const std::optional<std::size_t> found = Find(marked)) {
        return Singular(Translation(*found));
    }
    return MessageText(marked);
}

std::string_view MoCatalogue::Plural(const PluralText& text, unsigned long number) const {
    const std::optional<std::size_t> found = Find(text.singular);
    if (!found || !HasPluralForms(*found)) {
        return number == 1 ? text.singular : text.plural;
    }
    const std::string_view translation = Translation(*found);
    std::string_view forms = translation;
    for (std::size_t form = rule.FormOf(number); form > 0; --form) {
        const std::size_t end = forms.find('\0');
        if (end == std::string_view::npos) {
            // Fewer forms than the rule picks from: the first, as gettext gives.
            return Singular(translation);
        }
        forms.remove_prefix(end + 1);
    }
    return Singular(forms);
}

std::string MoCatalogue::Language() const {
    constexpr std::string_view field = "Language: ";
    const std::size_t at = header.find(field);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t start = at + field.size();
    return std::string(header.substr(start, header.find('\n', start) - start));
}

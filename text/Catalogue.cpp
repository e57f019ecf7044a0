#include "Catalogue.h"

std::string_view EnglishCatalogue::Translate(std::string_view marked) const {
    return MessageText(marked);
}

std::string_view EnglishCatalogue::Plural(const PluralText& text, unsigned long count) const {
    return count == 1 ? text.singular : text.plural;
}

const Catalogue& English() {
    static const EnglishCatalogue english;
    return english;
}

bool Catalogue::RightToLeft() const {
    return Translate(textDirection) == "RTL";
}

#pragma once

#include "TextMarkers.h"

#include <string_view>

// Where the texts that people read come from in their language: a compiled gettext catalogue
// on either platform, or the program's own English. The core and the layouts are handed one
// and never ask the process's locale themselves; each looks its texts up once, where a window
// or an answer is made, never per keystroke. Texts are UTF-8, and the views stay valid for
// as long as the catalogue does.
class Catalogue {
public:
    virtual ~Catalogue() = default;

    // The translation of a marked text (N_ or NC_): for a text with a context, the part after
    // "\004" where the catalogue has none.
    virtual std::string_view Translate(std::string_view marked) const = 0;
    // The form of a text with a changing number that goes with count.
    virtual std::string_view Plural(const PluralText& text, unsigned long count) const = 0;
    // Whether the catalogue's language is written from right to left, as its translators
    // say by translating textDirection.
    bool RightToLeft() const;
};

// TRANSLATORS: Not shown: the direction your language is written in. Translate as "RTL"
// for a language written from right to left, which mirrors both windows; keep "LTR" else.
inline constexpr std::string_view textDirection = NC_("text direction", "LTR");

// The program's own English: every text as it is written in the sources.
class EnglishCatalogue final : public Catalogue {
public:
    std::string_view Translate(std::string_view marked) const override;
    std::string_view Plural(const PluralText& text, unsigned long count) const override;
};

// The one English catalogue, for whatever is given none.
const Catalogue& English();

// The English of a marked text: without its context.
constexpr std::string_view MessageText(std::string_view marked) {
    const std::size_t separator = marked.find('\004');
    return separator == std::string_view::npos ? marked : marked.substr(separator + 1);
}

/*
 * Turns the Plural-Forms line of a catalogue's header into a form count and an expression, and
 * picks a form by number. FromHeader cuts out the line, splits it with Field and has
 * PluralExpression parse both values; if either fails there is no rule. FormOf then evaluates the
 * stored expression for each number.
 */
#include "PluralRule.h"

namespace {

// More forms than any language has.
constexpr unsigned long formsLimit = 16;

// The value of a field of the header's Plural-Forms line ("nplurals", "plural"), up to its ";".
std::optional<std::string_view> Field(std::string_view line, std::string_view name) {
    std::size_t at = 0;
    while ((at = line.find(name, at)) != std::string_view::npos) {
        // Looking for "plural" also hits the inside of "nplurals"; the letter n before that hit
        // rules it out, and the search goes on behind it to the real field.
        const bool starts = at == 0 || line[at - 1] == ' ' || line[at - 1] == ';';
        std::size_t after = at + name.size();
        while (after < line.size() && line[after] == ' ') {
            ++after;
        }
        if (starts && after < line.size() && line[after] == '=') {
            const std::size_t end = line.find(';', after);
            return line.substr(after + 1, end == std::string_view::npos ? std::string_view::npos
                                                                        : end - after - 1);
        }
        at += name.size();
    }
    return std::nullopt;
}

} // namespace

std::optional<PluralRule> PluralRule::FromHeader(std::string_view header) {
    constexpr std::string_view fieldName = "Plural-Forms:";
    const std::size_t at = header.find(fieldName);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t start = at + fieldName.size();
    // Without a newline, npos less start is still larger than what remains, so substr takes the
    // rest of the header.
    const std::string_view line = header.substr(start, header.find('\n', start) - start);
    const std::optional<std::string_view> countText = Field(line, "nplurals");
    const std::optional<std::string_view> expressionText = Field(line, "plural");
    if (!countText || !expressionText) {
        return std::nullopt;
    }
    // The count is a number, perhaps in parentheses.
    const std::optional<PluralExpression> count = PluralExpression::Read(*countText);
    const std::optional<unsigned long> forms = count ? count->AsNumber() : std::nullopt;
    // Zero forms would leave FormOf no valid form to fall back on.
    if (!forms || *forms == 0 || *forms > formsLimit) {
        return std::nullopt;
    }
    std::optional<PluralExpression> plural = PluralExpression::Read(*expressionText);
    if (!plural) {
        return std::nullopt;
    }
    return PluralRule(std::move(*plural), *forms);
}

PluralRule PluralRule::English() {
    // The dereference relies on this literal being readable by FromHeader; 1 gives form 0, other
    // numbers form 1.
    return *FromHeader("Plural-Forms: nplurals=2; plural=(n != 1);\n");
}

std::size_t PluralRule::FormOf(unsigned long count) const {
    const unsigned long form = plural.ValueFor(count);
    // As gettext does, a form past the last is the singular's.
    return form < forms ? form : 0;
}

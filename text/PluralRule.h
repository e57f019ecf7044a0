#pragma once

#include "PluralExpression.h"

#include <optional>
#include <string_view>
#include <utility>

// The rule of a catalogue's plural forms, as its header's Plural-Forms gives it:
// "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<12 || n%100>14) ? 1 : 2);".
// A translator adds a language by writing its rule there, without code. A line that cannot be
// read is no rule at all: nothing is run that the catalogue did not mean.
class PluralRule {
public:
    // The rule of a header, or none where it has no Plural-Forms or one that cannot be read.
    static std::optional<PluralRule> FromHeader(std::string_view header);
    // English's rule, for a catalogue without one.
    static PluralRule English();

    // The form that goes with count, from 0 to the number of forms less one.
    std::size_t FormOf(unsigned long count) const;
    std::size_t Forms() const { return forms; }

private:
    PluralRule(PluralExpression expression, std::size_t formCount)
        : plural(std::move(expression)), forms(formCount) {}

    PluralExpression plural;
    std::size_t forms;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The rule of a catalogue's plural forms, as its header's Plural-Forms gives it:
// "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<12 || n%100>14) ? 1 : 2);".
// The expression is C's, over the one variable n, with the operators ?: || && == != < > <= >=
// + - * / % ! and parentheses, and decimal numbers; it is read once into a tree that picks a
// form without reading the text again. Whatever else the text holds (a function call, an
// assignment, a nesting deeper than any language needs) is no rule at all: nothing is run
// that the catalogue did not mean.
class PluralRule {
public:
    // The rule of a header, or none where it has no Plural-Forms or one that cannot be read.
    static std::optional<PluralRule> FromHeader(std::string_view header);
    // English's rule, for a catalogue without one.
    static PluralRule English();

    // The form that goes with count, from 0 to the number of forms less one.
    std::size_t FormOf(unsigned long count) const;
    std::size_t Forms() const { return forms; }

    struct Node {
        enum class Kind : std::uint8_t { Number, Variable, Not, Binary, Choice } kind;
        char operation = 0; // for Binary: one of the operators, two-character ones as below
        unsigned long value = 0;
        std::uint16_t first = 0, second = 0, third = 0;
    };

private:
    unsigned long Evaluate(std::uint16_t node, unsigned long n) const;

    std::vector<Node> nodes;
    std::uint16_t root = 0;
    std::size_t forms = 2;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The expression of a catalogue's Plural-Forms line ("n%10==1 && n%100!=11 ? 0 : 1"): C's,
// over the one variable n, with the operators ?: || && == != < > <= >= + - * / % ! and
// parentheses, and decimal numbers of up to nine digits. It is read once into a tree of
// nodes, which gives its value for any n without reading the text again.
class PluralExpression {
public:
    // The expression that text holds, or none where text holds anything else or more: no
    // expression at all, a function call, an assignment, a nesting deeper than any language
    // needs or more operations than any language's rule has.
    static std::optional<PluralExpression> Read(std::string_view text);

    // The value for n, in C's unsigned arithmetic; a division by zero, which no language's
    // rule has, gives 0.
    unsigned long ValueFor(unsigned long n) const;

    // The number the expression is, where it is only that (perhaps in parentheses), as the
    // line's count of forms is.
    std::optional<unsigned long> AsNumber() const;

    enum class Operation : std::uint8_t {
        Number,
        Variable,
        Not,
        Choice, // condition ? then : otherwise
        Or,
        And,
        Equal,
        Unequal,
        Less,
        Greater,
        AtMost,
        AtLeast,
        Add,
        Subtract,
        Multiply,
        Divide,
        Remainder,
    };

    // One operation and its operands, each operand the place of another node: one for Not,
    // three for Choice, two for the others; a Number holds its value.
    struct Node {
        Operation operation;
        unsigned long number = 0;
        std::uint16_t operands[3] = {};
    };

private:
    unsigned long ValueOf(std::uint16_t node, unsigned long n) const;

    // Every node comes after its operands, so the last is the whole expression.
    std::vector<Node> nodes;
};

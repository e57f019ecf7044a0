#include "PluralExpression.h"

namespace {

using Operation = PluralExpression::Operation;
using Node = PluralExpression::Node;

// Deeper than any language's rule nests, and little enough that reading cannot run out of
// stack on a hostile header: each choice, each "!" and each pair of parentheses goes one
// level down.
constexpr int depthLimit = 64;
constexpr std::size_t nodeLimit = 1024;
constexpr std::size_t digitsLimit = 9;

// The operators between two operands, by C's precedence: the higher binds tighter, and
// operators of one precedence group from the left. A two-character operator comes before
// the one-character operator it starts with.
struct BinaryOperator {
    std::string_view spelling;
    Operation operation;
    int precedence;
};

// clang-format off
constexpr BinaryOperator binaryOperators[] = {
    {"||", Operation::Or, 1},
    {"&&", Operation::And, 2},
    {"==", Operation::Equal, 3},    {"!=", Operation::Unequal, 3},
    {"<=", Operation::AtMost, 4},   {">=", Operation::AtLeast, 4},
    {"<", Operation::Less, 4},      {">", Operation::Greater, 4},
    {"+", Operation::Add, 5},       {"-", Operation::Subtract, 5},
    {"*", Operation::Multiply, 6},  {"/", Operation::Divide, 6},   {"%", Operation::Remainder, 6},
};
// clang-format on

constexpr int lowestPrecedence = 1;

// The pieces an expression is written in.
struct Token {
    enum class Kind : std::uint8_t {
        End,
        Number,
        Variable,
        Binary,
        Not,
        Question,
        Colon,
        Open,
        Close,
        Unknown, // a character no expression holds, or a number of too many digits
    };
    Kind kind = Kind::End;
    std::size_t length = 0;
    unsigned long number = 0;
    const BinaryOperator* binary = nullptr;
};

// The tokens of one character that are no binary operator.
constexpr struct {
    char spelling;
    Token::Kind kind;
} oneCharacterTokens[] = {
    {'!', Token::Kind::Not},  {'?', Token::Kind::Question}, {':', Token::Kind::Colon},
    {'(', Token::Kind::Open}, {')', Token::Kind::Close},    {'n', Token::Kind::Variable},
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The token at the start of text, which holds no blank at its start.
Token TokenAt(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (IsDigit(text[0])) {
        Token token{Token::Kind::Number};
        while (token.length < text.size() && IsDigit(text[token.length])) {
            if (token.length == digitsLimit) {
                return {Token::Kind::Unknown};
            }
            token.number = token.number * 10 + static_cast<unsigned long>(text[token.length] - '0');
            ++token.length;
        }
        return token;
    }
    for (const BinaryOperator& binary : binaryOperators) {
        if (text.starts_with(binary.spelling)) {
            return {Token::Kind::Binary, binary.spelling.size(), 0, &binary};
        }
    }
    for (const auto& [spelling, kind] : oneCharacterTokens) {
        if (text[0] == spelling) {
            return {kind, 1};
        }
    }
    return {Token::Kind::Unknown};
}

// Reads an expression by recursive descent: a choice, whose condition is a chain of binary
// operations read by their precedence, whose operands are unary.
class Reader {
public:
    explicit Reader(std::string_view expression) : text(expression) { Advance(0); }

    // The whole text as one expression, or none.
    std::optional<std::vector<Node>> Whole() {
        if (!Choice(0) || next.kind != Token::Kind::End) {
            return std::nullopt;
        }
        return std::move(nodes);
    }

private:
    using Place = std::optional<std::uint16_t>;

    // Moves past the next token's length and the blanks after it, and looks at the token
    // there.
    void Advance(std::size_t length) {
        at += length;
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        next = TokenAt(text.substr(at));
    }

    bool Take(Token::Kind kind) {
        if (next.kind != kind) {
            return false;
        }
        Advance(next.length);
        return true;
    }

    Place Add(Node node) {
        if (nodes.size() >= nodeLimit) {
            return std::nullopt;
        }
        nodes.push_back(node);
        return static_cast<std::uint16_t>(nodes.size() - 1);
    }

    // condition ? then : otherwise, where then and otherwise may be choices themselves.
    Place Choice(int depth) {
        if (depth > depthLimit) {
            return std::nullopt;
        }
        const Place condition = Binary(lowestPrecedence, depth + 1);
        if (!condition || !Take(Token::Kind::Question)) {
            return condition;
        }
        const Place then = Choice(depth + 1);
        if (!then || !Take(Token::Kind::Colon)) {
            return std::nullopt;
        }
        const Place otherwise = Choice(depth + 1);
        if (!otherwise) {
            return std::nullopt;
        }
        return Add({Operation::Choice, 0, {*condition, *then, *otherwise}});
    }

    // Operands joined by binary operators of at least the given precedence.
    Place Binary(int precedence, int depth) {
        Place left = Unary(depth);
        while (left && next.kind == Token::Kind::Binary && next.binary->precedence >= precedence) {
            const BinaryOperator& binary = *next.binary;
            Advance(next.length);
            const Place right = Binary(binary.precedence + 1, depth);
            if (!right) {
                return std::nullopt;
            }
            left = Add({binary.operation, 0, {*left, *right}});
        }
        return left;
    }

    // A number, n, a negated operand or an expression in parentheses.
    Place Unary(int depth) {
        if (depth > depthLimit) {
            return std::nullopt;
        }
        const Token token = next;
        if (Take(Token::Kind::Not)) {
            const Place operand = Unary(depth + 1);
            return operand ? Add({Operation::Not, 0, {*operand}}) : std::nullopt;
        }
        if (Take(Token::Kind::Open)) {
            const Place inner = Choice(depth + 1);
            return inner && Take(Token::Kind::Close) ? inner : std::nullopt;
        }
        if (Take(Token::Kind::Variable)) {
            return Add({Operation::Variable});
        }
        if (Take(Token::Kind::Number)) {
            return Add({Operation::Number, token.number});
        }
        return std::nullopt;
    }

    std::string_view text;
    std::size_t at = 0;
    Token next;
    std::vector<Node> nodes;
};

unsigned long Truth(bool value) {
    return value ? 1 : 0;
}

} // namespace

std::optional<PluralExpression> PluralExpression::Read(std::string_view text) {
    std::optional<std::vector<Node>> nodes = Reader(text).Whole();
    if (!nodes) {
        return std::nullopt;
    }
    PluralExpression expression;
    expression.nodes = std::move(*nodes);
    return expression;
}

unsigned long PluralExpression::ValueFor(unsigned long n) const {
    return ValueOf(static_cast<std::uint16_t>(nodes.size() - 1), n);
}

std::optional<unsigned long> PluralExpression::AsNumber() const {
    const Node& whole = nodes.back();
    if (whole.operation != Operation::Number) {
        return std::nullopt;
    }
    return whole.number;
}

unsigned long PluralExpression::ValueOf(std::uint16_t at, unsigned long n) const {
    const Node& node = nodes[at];
    const auto operand = [&](std::size_t which) { return ValueOf(node.operands[which], n); };
    switch (node.operation) {
    case Operation::Number:
        return node.number;
    case Operation::Variable:
        return n;
    case Operation::Not:
        return Truth(operand(0) == 0);
    // Only the operands that C would evaluate.
    case Operation::Choice:
        return operand(0) != 0 ? operand(1) : operand(2);
    case Operation::Or:
        return Truth(operand(0) != 0 || operand(1) != 0);
    case Operation::And:
        return Truth(operand(0) != 0 && operand(1) != 0);
    case Operation::Equal:
        return Truth(operand(0) == operand(1));
    case Operation::Unequal:
        return Truth(operand(0) != operand(1));
    case Operation::Less:
        return Truth(operand(0) < operand(1));
    case Operation::Greater:
        return Truth(operand(0) > operand(1));
    case Operation::AtMost:
        return Truth(operand(0) <= operand(1));
    case Operation::AtLeast:
        return Truth(operand(0) >= operand(1));
    case Operation::Add:
        return operand(0) + operand(1);
    case Operation::Subtract:
        return operand(0) - operand(1);
    case Operation::Multiply:
        return operand(0) * operand(1);
    case Operation::Divide: {
        const unsigned long divisor = operand(1);
        return divisor == 0 ? 0 : operand(0) / divisor;
    }
    case Operation::Remainder: {
        const unsigned long divisor = operand(1);
        return divisor == 0 ? 0 : operand(0) % divisor;
    }
    }
    return 0;
}

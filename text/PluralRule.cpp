#include "PluralRule.h"

#include <array>

namespace {

// The two-character operators, each kept as one character of its own.
constexpr char orOperator = '|';
constexpr char andOperator = '&';
constexpr char equalOperator = '=';
constexpr char unequalOperator = '#';
constexpr char atMostOperator = '{';
constexpr char atLeastOperator = '}';

// Deeper than any language's rule nests, and little enough that reading cannot run out of
// stack on a hostile header.
constexpr int depthLimit = 64;
constexpr std::size_t nodeLimit = 1024;
// More forms than any language has.
constexpr unsigned long formsLimit = 16;

using Node = PluralRule::Node;

// Reads one expression by recursive descent, by C's precedence from the ternary down.
class Reader {
public:
    explicit Reader(std::string_view expression) : text(expression) {}

    std::optional<std::uint16_t> Whole() {
        const std::optional<std::uint16_t> node = Choice(0);
        Blanks();
        if (!node || at != text.size()) {
            return std::nullopt;
        }
        return node;
    }

    std::vector<Node> nodes;

private:
    struct Level {
        // The operators of the level, as written and as kept.
        std::array<std::string_view, 4> written;
        std::array<char, 4> kept;
    };

    static constexpr std::array<Level, 6> levels{{
        {{"||"}, {orOperator}},
        {{"&&"}, {andOperator}},
        {{"==", "!="}, {equalOperator, unequalOperator}},
        {{"<=", ">=", "<", ">"}, {atMostOperator, atLeastOperator, '<', '>'}},
        {{"+", "-"}, {'+', '-'}},
        {{"*", "/", "%"}, {'*', '/', '%'}},
    }};

    void Blanks() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) {
            ++at;
        }
    }

    bool Take(std::string_view token) {
        Blanks();
        if (text.substr(at, token.size()) != token) {
            return false;
        }
        // "<" is not the start of "<=", nor "!" of "!=".
        if (token.size() == 1 && at + 1 < text.size() && text[at + 1] == '=' &&
            (token == "<" || token == ">" || token == "!")) {
            return false;
        }
        at += token.size();
        return true;
    }

    std::optional<std::uint16_t> Add(Node node) {
        if (nodes.size() >= nodeLimit) {
            return std::nullopt;
        }
        nodes.push_back(node);
        return static_cast<std::uint16_t>(nodes.size() - 1);
    }

    std::optional<std::uint16_t> Choice(int depth) {
        if (depth > depthLimit) {
            return std::nullopt;
        }
        const std::optional<std::uint16_t> condition = Binary(0, depth + 1);
        if (!condition || !Take("?")) {
            return condition;
        }
        const std::optional<std::uint16_t> then = Choice(depth + 1);
        if (!then || !Take(":")) {
            return std::nullopt;
        }
        const std::optional<std::uint16_t> otherwise = Choice(depth + 1);
        if (!otherwise) {
            return std::nullopt;
        }
        return Add({Node::Kind::Choice, 0, 0, *condition, *then, *otherwise});
    }

    std::optional<std::uint16_t> Binary(std::size_t level, int depth) {
        if (level == levels.size()) {
            return Unary(depth);
        }
        std::optional<std::uint16_t> left = Binary(level + 1, depth);
        while (left) {
            std::size_t found = 0;
            while (found < levels[level].written.size() &&
                   (levels[level].written[found].empty() || !Take(levels[level].written[found]))) {
                ++found;
            }
            if (found == levels[level].written.size()) {
                return left;
            }
            const std::optional<std::uint16_t> right = Binary(level + 1, depth);
            if (!right) {
                return std::nullopt;
            }
            left = Add({Node::Kind::Binary, levels[level].kept[found], 0, *left, *right});
        }
        return left;
    }

    std::optional<std::uint16_t> Unary(int depth) {
        if (depth > depthLimit) {
            return std::nullopt;
        }
        if (Take("!")) {
            const std::optional<std::uint16_t> operand = Unary(depth + 1);
            if (!operand) {
                return std::nullopt;
            }
            return Add({Node::Kind::Not, 0, 0, *operand});
        }
        if (Take("(")) {
            const std::optional<std::uint16_t> inner = Choice(depth + 1);
            if (!inner || !Take(")")) {
                return std::nullopt;
            }
            return inner;
        }
        if (Take("n")) {
            return Add({Node::Kind::Variable});
        }
        Blanks();
        unsigned long value = 0;
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 9) {
            value = value * 10 + static_cast<unsigned long>(text[at] - '0');
            ++at;
        }
        if (at == start) {
            return std::nullopt;
        }
        return Add({Node::Kind::Number, 0, value});
    }

    std::string_view text;
    std::size_t at = 0;
};

// The value of a field of the header's Plural-Forms line ("nplurals", "plural"), up to its ";".
std::optional<std::string_view> Field(std::string_view line, std::string_view name) {
    std::size_t at = 0;
    while ((at = line.find(name, at)) != std::string_view::npos) {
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
    const std::string_view line = header.substr(start, header.find('\n', start) - start);
    const std::optional<std::string_view> count = Field(line, "nplurals");
    const std::optional<std::string_view> expression = Field(line, "plural");
    if (!count || !expression) {
        return std::nullopt;
    }
    Reader countReader(*count);
    const std::optional<std::uint16_t> countNode = countReader.Whole();
    if (!countNode || countReader.nodes[*countNode].kind != Node::Kind::Number ||
        countReader.nodes[*countNode].value == 0 ||
        countReader.nodes[*countNode].value > formsLimit) {
        return std::nullopt;
    }
    Reader reader(*expression);
    const std::optional<std::uint16_t> root = reader.Whole();
    if (!root) {
        return std::nullopt;
    }
    PluralRule rule;
    rule.nodes = std::move(reader.nodes);
    rule.root = *root;
    rule.forms = countReader.nodes[*countNode].value;
    return rule;
}

PluralRule PluralRule::English() {
    return *FromHeader("Plural-Forms: nplurals=2; plural=(n != 1);\n");
}

std::size_t PluralRule::FormOf(unsigned long count) const {
    const unsigned long form = Evaluate(root, count);
    // As gettext does, a form past the last is the singular's.
    return form < forms ? form : 0;
}

unsigned long PluralRule::Evaluate(std::uint16_t at, unsigned long n) const {
    const Node& node = nodes[at];
    switch (node.kind) {
    case Node::Kind::Number:
        return node.value;
    case Node::Kind::Variable:
        return n;
    case Node::Kind::Not:
        return Evaluate(node.first, n) == 0 ? 1 : 0;
    case Node::Kind::Choice:
        return Evaluate(node.first, n) != 0 ? Evaluate(node.second, n) : Evaluate(node.third, n);
    case Node::Kind::Binary:
        break;
    }
    const unsigned long left = Evaluate(node.first, n);
    // Only the operand that C would evaluate.
    if (node.operation == orOperator) {
        return left != 0 || Evaluate(node.second, n) != 0 ? 1 : 0;
    }
    if (node.operation == andOperator) {
        return left != 0 && Evaluate(node.second, n) != 0 ? 1 : 0;
    }
    const unsigned long right = Evaluate(node.second, n);
    switch (node.operation) {
    case equalOperator:
        return left == right ? 1 : 0;
    case unequalOperator:
        return left != right ? 1 : 0;
    case atMostOperator:
        return left <= right ? 1 : 0;
    case atLeastOperator:
        return left >= right ? 1 : 0;
    case '<':
        return left < right ? 1 : 0;
    case '>':
        return left > right ? 1 : 0;
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    // A division by zero, which no language's rule has, picks the first form.
    case '/':
        return right == 0 ? 0 : left / right;
    case '%':
        return right == 0 ? 0 : left % right;
    default:
        return 0;
    }
}

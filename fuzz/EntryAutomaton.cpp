#include "EntryAutomaton.h"

#include <array>

namespace {

enum State : std::uint8_t {
    Blanks,         // only blanks so far
    Signed,         // the sign, with nothing after it yet
    IntegerDigits,  // at least one digit before any point
    Point,          // the decimal point, no digit after it yet
    FractionDigits, // at least one digit after the point
    ExponentLetter, // E or e, nothing after it yet
    ExponentSign,   // the exponent's sign
    ExponentDigits, // at least one exponent digit
    Dead,           // no accepted text starts like this
};

enum Kind : std::uint8_t { Blank, SignCharacter, Digit, DecimalPoint, Letter, Other };

Kind KindOf(char c) {
    if (c >= '0' && c <= '9') {
        return Digit;
    }
    switch (c) {
    case ' ':
        return Blank;
    case '+':
    case '-':
        return SignCharacter;
    case '.':
        return DecimalPoint;
    case 'E':
    case 'e':
        return Letter;
    default:
        return Other;
    }
}

// next[state][kind]
// clang-format off
constexpr std::array<std::array<State, 6>, 8> next{{
    // Blank  SignCharacter  Digit           DecimalPoint  Letter          Other
    {Blanks,  Signed,        IntegerDigits,  Point,        ExponentLetter, Dead}, // Blanks
    {Dead,    Dead,          IntegerDigits,  Point,        ExponentLetter, Dead}, // Signed
    {Dead,    Dead,          IntegerDigits,  Point,        ExponentLetter, Dead}, // IntegerDigits
    {Dead,    Dead,          FractionDigits, Dead,         ExponentLetter, Dead}, // Point
    {Dead,    Dead,          FractionDigits, Dead,         ExponentLetter, Dead}, // FractionDigits
    {Dead,    ExponentSign,  ExponentDigits, Dead,         Dead,           Dead}, // ExponentLetter
    {Dead,    Dead,          ExponentDigits, Dead,         Dead,           Dead}, // ExponentSign
    {Dead,    Dead,          ExponentDigits, Dead,         Dead,           Dead}, // ExponentDigits
}};
// clang-format on

bool IsAccepting(State state) {
    return state == IntegerDigits || state == FractionDigits || state == ExponentDigits;
}

} // namespace

EntryReading ReadEntry(std::string_view text) {
    EntryReading reading;
    bool negativeExponent = false;
    State state = Blanks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        state = next[state][KindOf(c)];
        switch (state) {
        case Dead:
            reading.position = i + 1;
            return reading;
        case Signed:
            reading.negative = c == '-';
            break;
        case IntegerDigits:
            reading.mantissaDigits += c;
            break;
        case FractionDigits:
            reading.mantissaDigits += c;
            ++reading.fractionDigits;
            break;
        case ExponentSign:
            negativeExponent = c == '-';
            break;
        case ExponentDigits: {
            const std::int64_t magnitude = negativeExponent ? -reading.exponent : reading.exponent;
            const std::int64_t grown =
                magnitude >= exponentLimit / 10 ? exponentLimit : magnitude * 10 + (c - '0');
            reading.exponent = negativeExponent ? -grown : grown;
            break;
        }
        default:
            break;
        }
    }
    if (!IsAccepting(state)) {
        reading.position = text.size() + 1;
    }
    return reading;
}

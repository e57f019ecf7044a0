#include "MonkeyInput.h"

#include "MonkeyRandom.h"

#include <algorithm>
#include <vector>

namespace monkey {

namespace {

std::u16string Number(std::size_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string Digits(MonkeyRandom& random, std::size_t count) {
    std::u16string digits;
    for (std::size_t i = 0; i < count; ++i) {
        digits += char16_t(u'0' + random.Below(10));
    }
    return digits;
}

std::u16string Sign(MonkeyRandom& random, std::size_t plainWeight) {
    switch (random.Weighted({plainWeight, 10, 10})) {
    case 1:
        return u"-";
    case 2:
        return u"+";
    default:
        return u"";
    }
}

// [blanks][sign][digits][.digits][(e|E)[sign]digits], almost always accepted.
std::u16string NumberText(MonkeyRandom& random, std::size_t maxIntegerDigits) {
    std::u16string text;
    if (random.OneIn(8)) {
        text += std::u16string(random.Between(1, 3), u' ');
    }
    text += Sign(random, 60);
    const std::size_t integerDigits = random.Between(0, maxIntegerDigits);
    text += Digits(random, integerDigits);
    const bool exponent = random.OneIn(6);
    std::size_t fractionDigits = 0;
    if (random.OneIn(3)) {
        fractionDigits = random.Between(exponent ? 0 : 1, 4);
        text += u'.' + Digits(random, fractionDigits);
    }
    if (exponent) {
        text += random.OneIn(2) ? u'e' : u'E';
        text += Sign(random, 20);
        text += Digits(random, random.Between(1, 2));
    } else if (integerDigits == 0 && fractionDigits == 0) {
        text += Digits(random, 1);
    }
    return text;
}

// At or beyond the edges of the storable range (about 1.7e38 and 2.9e-39), and of the
// extended range behind it.
std::u16string HugeText(MonkeyRandom& random) {
    static const std::vector<std::u16string> edges = {
        u"1e35",
        u"8e34",
        u"1e36",
        u"5e37",
        u"1e38",
        u"1.7e38",
        u"1.7014118346e38",
        u"2e38",
        u"-2e38",
        u"3.4e38",
        u"1e39",
        u"1e4932",
        u"1e5000",
        u"-1e5000",
        u"1e-40",
        u"2.9e-39",
        u"3e-39",
        u"1e-5000",
        std::u16string(39, u'9'),
        std::u16string(39, u'9') + u"x",
        std::u16string(38, u'9') + u"%",
        u"1" + std::u16string(38, u'0'),
        u"0." + std::u16string(40, u'0') + u"1",
    };
    if (random.OneIn(2)) {
        return edges[random.Below(edges.size())];
    }
    return Sign(random, 60) + Digits(random, 1) + u"." + Digits(random, random.Between(1, 10)) +
           u"e" + Number(random.Between(30, 40));
}

std::u16string EdgeBracket(MonkeyRandom& random) {
    static const std::vector<std::u16string> edges = {
        u"0",
        u"-0",
        u"0.5",
        u"4.9",
        u"4.99999999997",
        u"4.99999999998",
        u"5",
        u"5.00000000001",
        u"20",
        u"40",
        u"40.5",
        u"60",
        u"80",
        u"80.5",
        u"95",
        u"99.9",
        u"99.99999999999",
        u"100",
        u"100.0000000001",
        u"150",
        u"1.7e38",
        u"1e39",
        u" 15",
        u"+15",
        u"1.5e1",
        u"15%",
        u"15.",
        u"15,5",
        u"-15",
        u"15 ",
        u"   ",
        u"-1e-50",
        u"1e-50",
        u"-0.0",
        u"1e-5000",
        u"-1e5000",
    };
    return edges[random.Below(edges.size())];
}

// Characters that each need care somewhere: controls, blanks that are not code 32, digits
// that are not ASCII, letters of other scripts, format and combining marks, characters
// beyond the basic plane and a surrogate without its partner.
const std::vector<std::u16string>& SpecialCharacters() {
    static const std::vector<std::u16string> characters = {
        std::u16string(1, u'\0'),
        u"\t",
        u"\n",
        u"\r",
        u"\x01",
        u"\x1b",
        u"\x7f",
        u"\u00a0",
        u"\u00e9",
        u"\u00df",
        u"\u00ff",
        u"\u00a3",
        u"\u20ac",
        u"\u03c0",
        u"\u0416",
        u"\u0663",
        u"\u0661",
        u"\uff15",
        u"\u00b2",
        u"\u00bd",
        u"\u4e2d",
        u"\u05d0",
        u"\u200f",
        u"\u200d",
        u"\u0301",
        u"\ufeff",
        u"\u2028",
        u"\u2212",
        u"\U0001F600",
        u"\U0001D7D7",
        std::u16string(1, char16_t(0xD800)),
    };
    return characters;
}

// The characters of numbers and of currency texts, which the entry syntax meets most.
std::u16string NumberishCharacter(MonkeyRandom& random) {
    static const std::u16string characters = u"0123456789012345678901234567890eE+-.., $%()";
    return std::u16string(1, characters[random.Below(characters.size())]);
}

std::u16string AnyCharacter(MonkeyRandom& random) {
    switch (random.Weighted({50, 25, 25})) {
    case 0:
        return NumberishCharacter(random);
    case 1:
        return std::u16string(1, char16_t(random.Between(' ', '~')));
    default:
        return random.Pick(SpecialCharacters());
    }
}

std::u16string JunkText(MonkeyRandom& random, std::size_t length) {
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += AnyCharacter(random);
    }
    return text;
}

// One to three edits of the kinds that turn an entry into one that is rejected, or into
// another that is accepted.
std::u16string Misspelt(MonkeyRandom& random, std::u16string text) {
    const std::size_t edits = random.Between(1, 3);
    for (std::size_t i = 0; i < edits; ++i) {
        const std::size_t at = random.Below(text.size() + 1);
        switch (random.Weighted({30, 20, 15, 10, 10, 10, 5})) {
        case 0:
            text.insert(at, AnyCharacter(random));
            break;
        case 1:
            if (at < text.size()) {
                text.replace(at, 1, AnyCharacter(random));
            }
            break;
        case 2:
            if (at < text.size()) {
                text.erase(at, 1);
            }
            break;
        case 3:
            text += u' ';
            break;
        case 4:
            text.insert(0, random.OneIn(2) ? u"-" : u"+");
            break;
        case 5:
            text += random.OneIn(2) ? u"%" : u".";
            break;
        default:
            text.insert(0, 1, u'\t');
            break;
        }
    }
    return text;
}

// Mostly 4074 or 4075 characters: the rejection message of the longer one no longer fits
// in the 4096 characters a formatted text may have.
std::u16string AroundReportLimit(MonkeyRandom& random) {
    const std::size_t length =
        random.OneIn(4) ? random.Between(4000, 4200) : random.Between(4074, 4075);
    return random.OneIn(2) ? std::u16string(length, u'x') : JunkText(random, length);
}

// Texts around the two length limits that matter: the 255 characters a period field hands
// on, and the 4096 characters of a formatted message; and simply thousands of characters.
std::u16string LongText(MonkeyRandom& random) {
    switch (random.Weighted({20, 15, 10, 20, 20, 15})) {
    case 0: {
        // A number ending at, just before or just after the 255th character.
        const std::u16string number = NumberText(random, 8);
        const std::size_t end = random.Between(250, 260);
        const std::size_t blanks = end > number.size() ? end - number.size() : 0;
        return std::u16string(blanks, u' ') + number + JunkText(random, random.Between(0, 20));
    }
    case 1:
        return std::u16string(random.Between(240, 320), u'0') + NumberText(random, 6);
    case 2:
        return Digits(random, random.Between(250, 400));
    case 3:
        return AroundReportLimit(random);
    case 4:
        return JunkText(random, random.Between(1000, 12000));
    default:
        return NumberText(random, 12) + std::u16string(random.Between(300, 5000), u' ');
    }
}

} // namespace

std::u16string AmountText(MonkeyRandom& random) {
    switch (random.Weighted({70, 12, 10, 8})) {
    case 0:
        return NumberText(random, 6);
    case 1:
        return NumberText(random, 14);
    case 2:
        return HugeText(random);
    default:
        return Digits(random, random.Between(1, 45));
    }
}

std::u16string BracketText(MonkeyRandom& random) {
    switch (random.Weighted({30, 15, 35, 10, 5, 5, 5, 3, 4})) {
    case 0:
        return Number(random.Between(0, 150));
    case 1:
        return Number(random.Between(0, 150)) + u"." + Digits(random, 1);
    case 2:
        return EdgeBracket(random);
    case 3:
        return NumberText(random, 3);
    case 4: {
        // Built up rather than by u"-" + ..., which GCC 12 wrongly warns about.
        std::u16string text(1, u'-');
        text += Number(random.Between(1, 100));
        return text;
    }
    case 5:
        return HugeText(random);
    case 6:
        // Not empty, so read as a bracket, and rejected.
        return std::u16string(random.Between(1, 3), u' ');
    case 7:
        return LongText(random);
    default:
        return AroundReportLimit(random);
    }
}

std::u16string AnyText(MonkeyRandom& random) {
    switch (random.Weighted({35, 22, 18, 10, 10, 5})) {
    case 0:
        return AmountText(random);
    case 1:
        return BracketText(random);
    case 2:
        return Misspelt(random, random.OneIn(2) ? AmountText(random) : BracketText(random));
    case 3:
        return JunkText(random, random.Between(1, 30));
    case 4:
        return LongText(random);
    default:
        return u"";
    }
}

} // namespace monkey

#pragma once

#include <string>

class MonkeyRandom;

// Texts a monkey types or pastes into the calculator's fields, in UTF-16 as both front ends'
// controls hold them, so that a lone surrogate can be typed too. Most are entries the
// program accepts, so that the calculation runs often; the rest are the mistakes, foreign
// letters, control characters and sheer lengths that people and clipboards produce.
namespace monkey {

// A pay amount: mostly well-formed numbers, with exponents, signs and leading blanks, and
// now and then one at or beyond the edge of the storable range.
std::u16string AmountText(MonkeyRandom& random);

// A tax bracket: mostly percentages from 0 to 150, the edges where the comment changes,
// and the spellings that are accepted or rejected on purpose.
std::u16string BracketText(MonkeyRandom& random);

// Any text at all: amounts, brackets, misspellings of both, junk and very long texts.
std::u16string AnyText(MonkeyRandom& random);

} // namespace monkey

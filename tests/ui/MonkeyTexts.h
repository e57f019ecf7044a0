#pragma once

#include <QString>

class MonkeyRandom;

// Texts a monkey types or pastes into the calculator's fields. Most are entries the
// program accepts, so that the calculation runs often; the rest are the mistakes, foreign
// letters, control characters and sheer lengths that people and clipboards produce.

// A pay amount: mostly well-formed numbers, with exponents, signs and leading blanks, and
// now and then one at or beyond the edge of the storable range.
QString AmountText(MonkeyRandom& random);

// A tax bracket: mostly percentages from 0 to 150, the edges where the comment changes,
// and the spellings that are accepted or rejected on purpose.
QString BracketText(MonkeyRandom& random);

// Any text at all: amounts, brackets, misspellings of both, junk and very long texts.
QString AnyText(MonkeyRandom& random);

// Whether every character of the text comes from one key press: printable characters
// only. Others (tabs, line breaks, control and format characters) arrive by pasting.
bool Typeable(const QString& text);

// The text as a log line shows it: quoted, control characters escaped, long ones cut in
// the middle with their length.
QString Quoted(const QString& text);

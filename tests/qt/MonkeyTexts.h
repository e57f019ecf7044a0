#pragma once

#include <QString>

class MonkeyRandom;

// The monkey core's texts (MonkeyInput.h) as the widgets take them.
QString AmountText(MonkeyRandom& random);
QString BracketText(MonkeyRandom& random);
QString AnyText(MonkeyRandom& random);

// Whether every character of the text comes from one key press: printable characters
// only. Others (tabs, line breaks, control and format characters) arrive by pasting.
bool Typeable(const QString& text);

// The text as a log line shows it: quoted, control characters escaped, long ones cut in
// the middle with their length.
QString Quoted(const QString& text);

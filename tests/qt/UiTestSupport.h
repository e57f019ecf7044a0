#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

// Throws away both windows and builds them again as start-up does, with the calculator
// state back at its start and the currency settings fixed at $, patterns 0 and 0, ",",
// "." and 2 decimals. Shows the calculator window and waits until it is active.
void RestartForms();

// How often the program's bell has rung since the first call.
std::size_t BeepCount();

class QLineEdit;

// The width at which a line edit would show the whole of its text: the text's extent in the
// field's font, a pixel for the caret after it, and what the field keeps round the area its
// style gives the text (frame, text margins and the line edit's own margin of two pixels
// either side).
int WholeTextWidth(const QLineEdit* field);

// A text of the design's tables as the widgets hold it.
inline QString DesignText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

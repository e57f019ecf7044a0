// The About button's glyph, a question mark on a golden disc, normal and disabled.
#pragma once

#include <QString>

// Writes AboutGlyph.bmp (32 x 16) and AboutGlyph@2x.bmp (64 x 32) into `dir`.
void writeAboutGlyphs(const QString& dir);

#pragma once

#include <QIcon>
#include <QString>

// A button glyph, by the name of its decoded bitmap ("AboutGlyph" for AboutGlyph.bmp): the
// normal image and, to its right, the disabled one, each as wide as the bitmap is high. The
// colour of the bottom-left pixel is transparent. The bitmap of twice the resolution
// (AboutGlyph@2x.bmp) joins the icon for screens of device pixel ratio 2 and above.
QIcon GlyphIcon(const QString& name);

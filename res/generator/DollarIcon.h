// The application icon, a green dollar sign: the SVG, the theme's PNGs and MAINICON.ico.
#pragma once

#include <QPainterPath>
#include <QString>

// The sign's strokes on its 64 x 64 grid, as the icon draws them.
QPainterPath dollarPath();

// Writes paytrove.svg, the hicolor theme's icons and MAINICON.ico into `dir`.
void writeIcons(const QString& dir);

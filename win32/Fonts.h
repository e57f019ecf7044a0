#pragma once

#include "WindowLayout.h"

#include <windows.h>

// The font a layout names, at the given scale. "MS Sans Serif" is a bitmap font that blurs
// or breaks when scaled; it is asked for by the name Windows gives its own outline
// substitute for it, "MS Shell Dlg", which draws the same design sharply at any size.
HFONT CreateLayoutFont(const FontLayout& font, int dpi);

#pragma once

#include <windows.h>

#include <string_view>

// Puts a glyph picture on a push button, left of its caption (right of it, unflipped, in a
// window laid out right to left), the two centred together and spacing pixels apart. The
// picture holds two square glyphs side by side, the first for the
// button's normal states and the second for its disabled state; the colour of its
// bottom-left pixel is drawn transparent. A picture drawn at twice the size, named with "2x"
// after the name, serves screens scaled by 150 % and more. Replaces the glyph the button had,
// for a change of scale.
void SetButtonGlyph(HWND button, std::wstring_view picture, int side, int spacing);

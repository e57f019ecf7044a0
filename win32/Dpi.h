#pragma once

#include "LayoutScale.h"

#include <windows.h>

// The windows are laid out at 96 pixels per inch (layoutDpi) and scaled to the screen they
// are on. The program declares itself aware of each monitor's scale (in its manifest), so
// Windows leaves the scaling to it and reports a change of screen with WM_DPICHANGED.

// The pixels per inch of the screen the window is on. Windows before 10 version 1607 have
// one scale for every screen, which is the screen's.
int WindowDpi(HWND window);

// The outer rectangle of a window of the given style whose client area is clientWidth by
// clientHeight (already scaled), with its top-left corner at left and top.
RECT OuterRect(int left, int top, int clientWidth, int clientHeight, DWORD style,
               DWORD extendedStyle, int dpi);

#pragma once

#include "WindowLayout.h"

#include <windows.h>

// Makes one of Windows' standard controls for a control of a layout, with its text, as a
// child of parent; the window that owns the layout places it and gives it its font.
// The OK button of a window has the identifier IDOK, which Windows' dialog keys use.
HWND CreateControlWindow(const ControlLayout& control, HWND parent);

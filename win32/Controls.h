#pragma once

#include "WindowLayout.h"

#include <windows.h>

#include <string>

// Makes one of Windows' standard controls for a control of a layout, with its text, as a
// child of parent; the window that owns the layout places it and gives it its font.
// The OK button of a window has the identifier IDOK, which Windows' dialog keys use.
HWND CreateControlWindow(const ControlLayout& control, HWND parent);

// Sets the one panel's text of a status bar, read right to left in a mirrored window.
void SetStatusText(HWND statusBar, const std::wstring& text);

#pragma once

#include "WindowLayout.h"

class QWidget;

// Makes the standard control for a control of a layout, with its text, as a child of parent;
// the window that owns the layout places it and gives it its font and hint. A status bar is
// the one of its window, which a main window passes as parent, with one panel named
// "StatusLine" that reaches over the whole bar.
QWidget* CreateControlWindow(const ControlLayout& control, QWidget* parent);

#pragma once

#include "WindowLayout.h"

#include <QFont>

// The font a layout names, at its pixel height, bold and italic as laid out, in the installed
// face that stands in for the one the layout names.
QFont LayoutFont(const FontLayout& font);

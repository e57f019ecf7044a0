#pragma once

#include "TextMarkers.h"

#include <string_view>

// The program's one-line rights notice: the calculator window's own hint, and the line under
// the name in the about window. It names the year and the rights holders (LayoutText.h).
// TRANSLATORS: Under the program's name in the about window, and the hint over the calculator
// window: the first %s is the year, the second who holds the rights. About 40 characters fit.
inline constexpr std::string_view rightsNotice = N_("Copyright \u00a9 %s the %s");

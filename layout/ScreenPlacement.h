#pragma once

#include <algorithm>

// Where a window goes on the screen, in the screen's own pixels, for every front end alike.

struct ScreenPoint {
    int x;
    int y;
};

struct ScreenRect {
    int left;
    int top;
    int width;
    int height;
};

// The top-left corner that centres a window of the given outer size on the screen: half the
// spare width and height, rounded down, and never left of or above the screen.
constexpr ScreenPoint ScreenCentredOrigin(ScreenRect screen, int outerWidth, int outerHeight) {
    return {screen.left + std::max(0, (screen.width - outerWidth) / 2),
            screen.top + std::max(0, (screen.height - outerHeight) / 2)};
}

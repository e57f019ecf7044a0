#pragma once

// Both windows are laid out at 96 pixels per inch and drawn at the scale of their screen.
inline constexpr int layoutDpi = 96;

// A length laid out at 96 pixels per inch at the given scale, rounded to the nearest pixel,
// halves away from zero, as Windows scales.
constexpr int ScaledPixels(int pixels, int dpi) {
    const long long product = static_cast<long long>(pixels) * dpi;
    return static_cast<int>(product >= 0 ? (product + layoutDpi / 2) / layoutDpi
                                         : -((-product + layoutDpi / 2) / layoutDpi));
}

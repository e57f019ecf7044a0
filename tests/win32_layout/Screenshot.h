#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// What a window's client area shows, pixel for pixel, as the window drew it.
class Screenshot {
public:
    explicit Screenshot(HWND window);

    int Width() const { return width; }
    int Height() const { return height; }
    // 0xRRGGBB; points outside the picture read as the colour at its top-left corner.
    std::uint32_t At(int x, int y) const;

    // As a 24-bit bitmap file; false when it cannot be written.
    bool Save(const std::wstring& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // top row first
};

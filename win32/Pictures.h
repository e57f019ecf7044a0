#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string_view>

// A bitmap resource of the program, or nullptr where there is none of that name.
HBITMAP LoadBitmapResource(std::wstring_view name);

// A new bitmap of the screen's format, width x height, drawn by draw from source (each
// selected into a memory device context of its own).
HBITMAP DrawnFrom(HBITMAP source, int width, int height,
                  const std::function<void(HDC from, HDC to)>& draw);

// A new bitmap of the screen's format that holds the given rectangles of source side by side,
// each scaled to width x height. Pixels are repeated
// or dropped, never blended, so that a colour that stands for transparency stays exact.
HBITMAP ScaledPieces(HBITMAP source, std::span<const RECT> pieces, int width, int height);

// The size of a bitmap.
SIZE BitmapSize(HBITMAP bitmap);

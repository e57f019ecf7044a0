/*
 * Loads bitmaps and builds strips of scaled pieces with GDI. ScaledPieces copies from one memory
 * context to another, advancing by one width per piece. The caller owns the bitmaps returned and
 * must delete them.
 */
#include "Pictures.h"

#include <string>

HBITMAP LoadBitmapResource(std::wstring_view name) {
    const std::wstring resource(name);
    return static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), resource.c_str(),
                                           IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

HBITMAP ScaledPieces(HBITMAP source, std::span<const RECT> pieces, int width, int height) {
    const HDC screen = GetDC(nullptr);
    const HDC from = CreateCompatibleDC(screen);
    const HDC to = CreateCompatibleDC(screen);
    // Two pieces at width 20 give a strip 40 wide. The screen's context is used because a fresh
    // memory context would give a monochrome bitmap.
    const HBITMAP result = CreateCompatibleBitmap(screen, width * int(pieces.size()), height);
    const HGDIOBJ previousFrom = SelectObject(from, source);
    const HGDIOBJ previousTo = SelectObject(to, result);
    SetStretchBltMode(to, COLORONCOLOR);
    int left = 0;
    for (const RECT& piece : pieces) {
        StretchBlt(to, left, 0, width, height, from, piece.left, piece.top,
                   piece.right - piece.left, piece.bottom - piece.top, SRCCOPY);
        left += width;
    }
    // Both bitmaps must leave these contexts before the caller can select them into others.
    SelectObject(from, previousFrom);
    SelectObject(to, previousTo);
    DeleteDC(from);
    DeleteDC(to);
    ReleaseDC(nullptr, screen);
    return result;
}

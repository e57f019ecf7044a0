/*
 * Loads bitmaps and draws new ones from them through GDI memory contexts. DrawnFrom sets up and
 * tears down the two contexts and leaves the drawing to a callback; ScaledPieces is built on it.
 * The caller owns the bitmaps returned and must delete them.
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

HBITMAP DrawnFrom(HBITMAP source, int width, int height,
                  const std::function<void(HDC from, HDC to)>& draw) {
    const HDC screen = GetDC(nullptr);
    const HDC from = CreateCompatibleDC(screen);
    const HDC to = CreateCompatibleDC(screen);
    // Made from the screen's context, because a bitmap compatible with a fresh memory context
    // would be monochrome.
    const HBITMAP result = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previousFrom = SelectObject(from, source);
    const HGDIOBJ previousTo = SelectObject(to, result);
    draw(from, to);
    SelectObject(from, previousFrom);
    SelectObject(to, previousTo);
    DeleteDC(from);
    DeleteDC(to);
    ReleaseDC(nullptr, screen);
    return result;
}

HBITMAP ScaledPieces(HBITMAP source, std::span<const RECT> pieces, int width, int height) {
    // Three pieces at width 16 give a bitmap 48 wide, filled at 0, 16 and 32.
    return DrawnFrom(source, width * int(pieces.size()), height, [&](HDC from, HDC to) {
        SetStretchBltMode(to, COLORONCOLOR);
        int left = 0;
        for (const RECT& piece : pieces) {
            StretchBlt(to, left, 0, width, height, from, piece.left, piece.top,
                       piece.right - piece.left, piece.bottom - piece.top, SRCCOPY);
            left += width;
        }
    });
}

#include "ButtonGlyphs.h"

#include "Pictures.h"

#include <commctrl.h>

#include <array>
#include <string>

namespace {

// From 150 % on, the glyph drawn at twice the size is the sharper source.
constexpr int smallestSideForTheSharperPicture = 24;

} // namespace

void SetButtonGlyph(HWND button, std::wstring_view picture, int side, int spacing) {
    const std::wstring sharper = std::wstring(picture) + L"2x";
    HBITMAP strip = nullptr;
    if (side >= smallestSideForTheSharperPicture) {
        strip = LoadBitmapResource(sharper);
    }
    if (strip == nullptr) {
        strip = LoadBitmapResource(picture);
    }
    if (strip == nullptr) {
        return;
    }
    const int sourceSide = BitmapSize(strip).cy;
    const RECT normal{0, 0, sourceSide, sourceSide};
    const RECT disabled{sourceSide, 0, 2 * sourceSide, sourceSide};
    // One image for each state a button is drawn in: normal, hot, pressed, disabled,
    // defaulted and stylus-hot.
    const std::array<RECT, 6> states{normal, normal, normal, disabled, normal, normal};
    const HBITMAP images = ScaledPieces(strip, states, side, side);
    DeleteObject(strip);

    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HGDIOBJ previous = SelectObject(dc, images);
    const COLORREF transparent = GetPixel(dc, 0, side - 1);
    SelectObject(dc, previous);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);

    const HIMAGELIST list = ImageList_Create(side, side, ILC_COLOR24 | ILC_MASK, 6, 0);
    ImageList_AddMasked(list, images, transparent);
    DeleteObject(images);

    BUTTON_IMAGELIST glyph{};
    if (SendMessageW(button, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph)) &&
        glyph.himl != nullptr) {
        ImageList_Destroy(glyph.himl);
    }
    glyph.himl = list;
    // Right to left the glyph stands right of the caption, the right way round: the button is
    // not drawn mirrored, which would flip the glyph, but has its glyph on its other side.
    const LONG extendedStyle = GetWindowLongW(button, GWL_EXSTYLE);
    const bool rightToLeft = (extendedStyle & WS_EX_LAYOUTRTL) != 0 ||
                             (GetWindowLongW(GetParent(button), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    SetWindowLongW(button, GWL_EXSTYLE, extendedStyle & ~WS_EX_LAYOUTRTL);
    glyph.margin = rightToLeft ? RECT{spacing, 0, 0, 0} : RECT{0, 0, spacing, 0};
    glyph.uAlign = rightToLeft ? BUTTON_IMAGELIST_ALIGN_RIGHT : BUTTON_IMAGELIST_ALIGN_LEFT;
    SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph));
}

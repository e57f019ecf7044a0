/*
 * Makes a GDI font from a layout's description, passing the face name through a small substitution
 * table first. The caller owns the handle and must release it with DeleteObject.
 */
#include "Fonts.h"

#include "CoreText.h"
#include "Dpi.h"

#include <string>

namespace {

struct FaceSubstitute {
    std::string_view face;
    const wchar_t* substitute;
};

constexpr FaceSubstitute faceSubstitutes[] = {
    {"MS Sans Serif", L"MS Shell Dlg"},
};

// The match is exact, including case; a face not in the table keeps its own name.
std::wstring WindowsFace(std::string_view face) {
    for (const FaceSubstitute& entry : faceSubstitutes) {
        if (entry.face == face) {
            return entry.substitute;
        }
    }
    return FromCoreText(face);
}

} // namespace

HFONT CreateLayoutFont(const FontLayout& font, int dpi) {
    LOGFONTW description{};
    // Negative: the character height, without the internal leading.
    description.lfHeight = -ScaledPixels(font.pixelHeight, dpi);
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_TT_PRECIS;
    description.lfQuality = CLEARTYPE_QUALITY;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring face = WindowsFace(font.face);
    // Copies at most 31 characters and no terminator; the zeroed structure supplies that, so a
    // longer name is cut short.
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&description);
}

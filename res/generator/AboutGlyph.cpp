#include "AboutGlyph.h"

#include "PictureFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The About button's glyph, drawn pixel by pixel. Each 16 x 16 half is the disc's shading with
// the question mark laid over it; the disabled half maps the same letters to greys.

constexpr std::array<std::string_view, 16> glyphDisc{
    ".....oooooo.....", //
    "...oopWWppYoo...", //
    "..opWWWWpYYYYo..", //
    ".opWWWWpYYYYYYo.", //
    ".oWWWWpYYYYYYYo.", //
    "opWWWpYYYYYYYYgo", //
    "oWWppYYYYYYYYYgo", //
    "oppYYYYYYYYYYYgo", //
    "oYYYYYYYYYYYYggo", //
    "oYYYYYYYYYYYYggo", //
    "oYYYYYYYYYYYggGo", //
    ".oYYYYYYYYYggGo.", //
    ".oYYYYYYYYgggGo.", //
    "..ogYYYYgggGGo..", //
    "...ooggGGGGoo...", //
    ".....oooooo.....", //
};

constexpr std::array<std::string_view, 16> glyphMark{
    "                ", //
    "                ", //
    "                ", //
    "      RRRR      ", //
    "     RRr RR     ", //
    "     RR  RR     ", //
    "         RR     ", //
    "        RRr     ", //
    "       RRr      ", //
    "       RR       ", //
    "                ", //
    "       RR       ", //
    "       RR       ", //
    "                ", //
    "                ", //
    "                ", //
};

enum GlyphColour : std::uint8_t {
    Olive, // the transparent colour: the bitmap's bottom-left pixel
    Rim,
    White,
    PaleYellow,
    Yellow,
    Gold,
    DeepGold,
    Red,
    DarkRed,
    Grey,
    Silver,
    LightGrey,
    DarkGrey,
    Unused1,
    Unused2,
    Unused3,
};

// The glyph as letters: the question mark laid over the disc's shading.
std::vector<std::string> glyphLetters() {
    std::vector<std::string> rows;
    for (std::size_t y = 0; y < 16; ++y) {
        std::string row(glyphDisc[y]);
        for (std::size_t x = 0; x < 16; ++x)
            if (glyphMark[y][x] != ' ')
                row[x] = glyphMark[y][x];
        rows.push_back(row);
    }
    return rows;
}

// Doubles pixel art with the Scale2x rule: each pixel becomes four, and a corner takes the
// colour of its two neighbours when they agree, so diagonal edges come out smooth rather than
// as twice-as-big steps. Only colours of the original appear, none is blended.
std::vector<std::string> scale2x(const std::vector<std::string>& rows) {
    const int height = int(rows.size());
    const int width = int(rows[0].size());
    auto at = [&](int x, int y) {
        return rows[std::size_t(std::clamp(y, 0, height - 1))]
                   [std::size_t(std::clamp(x, 0, width - 1))];
    };
    std::vector<std::string> out(std::size_t(2 * height), std::string(std::size_t(2 * width), ' '));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char e = at(x, y), b = at(x, y - 1), d = at(x - 1, y), f = at(x + 1, y),
                       h = at(x, y + 1);
            const std::size_t top = std::size_t(2 * y), left = std::size_t(2 * x);
            out[top][left] = d == b && b != f && d != h ? d : e;
            out[top][left + 1] = b == f && b != d && f != h ? f : e;
            out[top + 1][left] = d == h && d != b && h != f ? d : e;
            out[top + 1][left + 1] = h == f && h != d && f != b ? f : e;
        }
    return out;
}

// Writes the glyph drawn by `letters` (square): the normal image on the left, the disabled
// one on the right, in one 16-colour palette whose first colour, olive, is the background.
void writeAboutGlyph(const QString& path, const std::vector<std::string>& letters) {
    const int side = int(letters.size());
    Indexed glyph{2 * side, side, std::vector<std::uint8_t>(std::size_t(2 * side * side)), {}};
    glyph.palette = {
        qRgb(128, 128, 0),   qRgb(168, 104, 0),   qRgb(255, 255, 255), qRgb(255, 250, 180),
        qRgb(255, 224, 24),  qRgb(240, 178, 0),   qRgb(212, 140, 0),   qRgb(222, 0, 0),
        qRgb(150, 0, 0),     qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(228, 228, 228),
        qRgb(104, 104, 104), qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),
    };
    auto normal = [](char c) -> std::uint8_t {
        switch (c) {
        case 'o':
            return Rim;
        case 'W':
            return White;
        case 'p':
            return PaleYellow;
        case 'Y':
            return Yellow;
        case 'g':
            return Gold;
        case 'G':
            return DeepGold;
        case 'R':
            return Red;
        case 'r':
            return DarkRed;
        default:
            return Olive;
        }
    };
    auto disabled = [](char c) -> std::uint8_t {
        switch (c) {
        case 'o':
            return Grey;
        case 'W':
        case 'p':
        case 'Y':
            return White;
        case 'g':
            return LightGrey;
        case 'G':
            return Silver;
        case 'R':
            return Grey;
        case 'r':
            return DarkGrey;
        default:
            return Olive;
        }
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const char c = letters[std::size_t(y)][std::size_t(x)];
            glyph.at(x, y) = normal(c);
            glyph.at(side + x, y) = disabled(c);
        }
    writeBmp(path, glyph, 4);
}

} // namespace

void writeAboutGlyphs(const QString& dir) {
    writeAboutGlyph(dir + "/AboutGlyph.bmp", glyphLetters());
    writeAboutGlyph(dir + "/AboutGlyph@2x.bmp", scale2x(glyphLetters()));
}

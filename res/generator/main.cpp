// Draws Paytrove's icons and pictures. Run from the repository's top directory:
//   cmake -S res/generator -B build-generator && cmake --build build-generator &&
//   build-generator/paytrove-images res
// It writes into the given directory:
//   paytrove.svg         the scalable application icon, a green dollar sign (the one design)
//   MAINICON.ico         that icon at 32 x 32 in 16 colours with a transparency mask
//   AboutGlyph.bmp       the About button's glyph: 32 x 16, 16 colours, normal and disabled
//   AboutGlyph@2x.bmp    the same glyph at double resolution, 64 x 32, for high-DPI screens
//   AboutImg.bmp         the about window's picture: 325 x 260, 256 colours
//   AboutImg.txt         the picture's one-line caption
//   icons/hicolor/...    the icon as PNGs for desktop themes, plus a copy of the SVG
// The output is deterministic: running it again writes the same bytes.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Output helpers

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "paytrove-images: %s\n", qPrintable(message));
    std::exit(1);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

void put16(QByteArray& out, unsigned value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A palette image: one palette index per pixel, rows top to bottom.
struct Indexed {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<QRgb> palette;

    std::uint8_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
};

// Pixel rows as a device-independent bitmap stores them: bottom row first, each row packed at
// `bits` per pixel (high nibble first) and padded to a multiple of 4 bytes.
QByteArray packRows(const Indexed& image, int bits) {
    const int stride = ((image.width * bits + 31) / 32) * 4;
    QByteArray out;
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t index = image.pixels[std::size_t(y) * image.width + x];
            if (bits == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out += row;
    }
    return out;
}

// BITMAPINFOHEADER, uncompressed (BI_RGB), followed by the full palette as B, G, R, 0.
QByteArray infoHeaderAndPalette(const Indexed& image, int bits, int storedHeight,
                                std::uint32_t imageSize) {
    const std::size_t colours = std::size_t(1) << bits;
    if (image.palette.size() != colours)
        fail(QStringLiteral("palette of %1 colours for %2 bits")
                 .arg(image.palette.size())
                 .arg(bits));
    QByteArray out;
    put32(out, 40);
    put32(out, std::uint32_t(image.width));
    put32(out, std::uint32_t(storedHeight));
    put16(out, 1);    // planes
    put16(out, bits); // bits per pixel
    put32(out, 0);    // BI_RGB
    put32(out, imageSize);
    put32(out, 3780); // 96 pixels per inch
    put32(out, 3780);
    put32(out, std::uint32_t(colours));
    put32(out, 0); // all colours important
    for (QRgb c : image.palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    return out;
}

void writeBmp(const QString& path, const Indexed& image, int bits) {
    const QByteArray rows = packRows(image, bits);
    const QByteArray info = infoHeaderAndPalette(image, bits, image.height, rows.size());
    QByteArray out("BM");
    put32(out, std::uint32_t(14 + info.size() + rows.size()));
    put32(out, 0);
    put32(out, std::uint32_t(14 + info.size()));
    writeFile(path, out + info + rows);
}

// A one-image icon file at 4 bits per pixel. `opaque` holds one flag per pixel; the AND mask
// marks the others transparent, and their colour index should be 0 (black).
void writeIco4(const QString& path, const Indexed& image, const std::vector<bool>& opaque) {
    const QByteArray colour = packRows(image, 4);
    const int maskStride = ((image.width + 31) / 32) * 4;
    QByteArray andMask;
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < image.width; ++x)
            if (!opaque[std::size_t(y) * image.width + x])
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        andMask += row;
    }
    const QByteArray info =
        infoHeaderAndPalette(image, 4, image.height * 2, colour.size() + andMask.size());
    const QByteArray body = info + colour + andMask;

    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon
    put16(out, 1); // one image
    out.append(char(image.width));
    out.append(char(image.height));
    out.append(char(16)); // colours in the palette
    out.append('\0');
    put16(out, 1); // planes
    put16(out, 4); // bits per pixel
    put32(out, std::uint32_t(body.size()));
    put32(out, 6 + 16); // offset of the image data
    writeFile(path, out + body);
}

// ---------------------------------------------------------------------------------------------
// Colour quantisation: median cut for the palette, optional Floyd-Steinberg error diffusion.

struct Weighted {
    QRgb colour;
    std::uint32_t count;
};

int channel(QRgb c, int axis) {
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

double boxError(const std::vector<Weighted>& box) {
    double n = 0, sum[3] = {}, sq[3] = {};
    for (const Weighted& w : box)
        for (int a = 0; a < 3; ++a) {
            const double v = channel(w.colour, a);
            sum[a] += v * w.count;
            sq[a] += v * v * w.count;
        }
    for (const Weighted& w : box)
        n += w.count;
    double error = 0;
    for (int a = 0; a < 3; ++a)
        error += sq[a] - sum[a] * sum[a] / n;
    return error;
}

// Up to `count` colours that represent the given opaque pixels well.
std::vector<QRgb> medianCut(const std::vector<QRgb>& pixels, std::size_t count) {
    std::vector<QRgb> sorted(pixels);
    for (QRgb& c : sorted)
        c = qRgb(qRed(c), qGreen(c), qBlue(c));
    std::sort(sorted.begin(), sorted.end());
    std::vector<Weighted> all;
    for (QRgb c : sorted) {
        if (!all.empty() && all.back().colour == c)
            ++all.back().count;
        else
            all.push_back({c, 1});
    }
    std::vector<std::vector<Weighted>> boxes{all};
    while (boxes.size() < count) {
        std::size_t worst = boxes.size();
        double worstError = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2)
                continue;
            const double e = boxError(boxes[i]);
            if (e > worstError) {
                worst = i;
                worstError = e;
            }
        }
        if (worst == boxes.size())
            break;
        std::vector<Weighted>& box = boxes[worst];
        int axis = 0;
        double widest = -1;
        for (int a = 0; a < 3; ++a) {
            double n = 0, sum = 0, sq = 0;
            for (const Weighted& w : box) {
                const double v = channel(w.colour, a);
                n += w.count;
                sum += v * w.count;
                sq += v * v * w.count;
            }
            const double variance = sq / n - (sum / n) * (sum / n);
            if (variance > widest) {
                widest = variance;
                axis = a;
            }
        }
        std::stable_sort(box.begin(), box.end(), [axis](const Weighted& l, const Weighted& r) {
            return channel(l.colour, axis) < channel(r.colour, axis);
        });
        std::uint64_t total = 0, running = 0;
        for (const Weighted& w : box)
            total += w.count;
        std::size_t split = 1;
        for (; split < box.size() - 1; ++split) {
            running += box[split - 1].count;
            if (running * 2 >= total)
                break;
        }
        std::vector<Weighted> upper(box.begin() + std::ptrdiff_t(split), box.end());
        box.resize(split);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const std::vector<Weighted>& box : boxes) {
        double n = 0, r = 0, g = 0, b = 0;
        for (const Weighted& w : box) {
            n += w.count;
            r += qRed(w.colour) * double(w.count);
            g += qGreen(w.colour) * double(w.count);
            b += qBlue(w.colour) * double(w.count);
        }
        palette.push_back(
            qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n))));
    }
    std::sort(palette.begin(), palette.end(),
              [](QRgb l, QRgb r) { return qGray(l) != qGray(r) ? qGray(l) < qGray(r) : l < r; });
    return palette;
}

std::uint8_t nearest(const std::vector<QRgb>& palette, double r, double g, double b,
                     std::size_t first) {
    std::size_t best = first;
    double bestDistance = 1e300;
    for (std::size_t i = first; i < palette.size(); ++i) {
        const double dr = r - qRed(palette[i]), dg = g - qGreen(palette[i]),
                     db = b - qBlue(palette[i]);
        const double d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return std::uint8_t(best);
}

// Maps every pixel of `image` to the nearest palette entry from `first` on; with `diffusion`
// above 0 the rounding error is spread to the neighbours (serpentine Floyd-Steinberg).
Indexed mapToPalette(const QImage& image, std::vector<QRgb> palette, double diffusion,
                     std::size_t first = 0) {
    Indexed out{image.width(), image.height(),
                std::vector<std::uint8_t>(std::size_t(image.width()) * image.height()),
                std::move(palette)};
    const int w = image.width();
    std::vector<std::array<double, 3>> current(w + 2), next(w + 2);
    for (int y = 0; y < image.height(); ++y) {
        std::fill(next.begin(), next.end(), std::array<double, 3>{});
        const bool forward = y % 2 == 0;
        for (int i = 0; i < w; ++i) {
            const int x = forward ? i : w - 1 - i;
            const int dir = forward ? 1 : -1;
            const QRgb source = image.pixel(x, y);
            const double want[3] = {
                std::clamp(qRed(source) + current[x + 1][0], 0.0, 255.0),
                std::clamp(qGreen(source) + current[x + 1][1], 0.0, 255.0),
                std::clamp(qBlue(source) + current[x + 1][2], 0.0, 255.0),
            };
            const std::uint8_t index = nearest(out.palette, want[0], want[1], want[2], first);
            out.at(x, y) = index;
            const QRgb got = out.palette[index];
            const double error[3] = {(want[0] - qRed(got)) * diffusion,
                                     (want[1] - qGreen(got)) * diffusion,
                                     (want[2] - qBlue(got)) * diffusion};
            for (int a = 0; a < 3; ++a) {
                if (x + dir >= 0 && x + dir < w)
                    current[x + 1 + dir][a] += error[a] * 7 / 16;
                next[x + 1 - dir][a] += error[a] * 3 / 16;
                next[x + 1][a] += error[a] * 5 / 16;
                next[x + 1 + dir][a] += error[a] * 1 / 16;
            }
        }
        std::swap(current, next);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The dollar sign, on a 64 x 64 grid: an S-shaped spine, point-symmetric about the centre, and
// a vertical bar showing above and below it. The strokes are drawn twice, first wide in a dark
// green (the outline), then narrower in the bright green.

struct Point {
    double x, y;
};

constexpr Point spineStart{43, 20};
constexpr std::array<std::array<Point, 3>, 6> spineCurves{{
    {{{41, 16.5}, {37, 15}, {32, 15}}},
    {{{25, 15}, {20, 18}, {20, 23.5}}},
    {{{20, 29}, {25.5, 30.5}, {32, 32}}},
    {{{38.5, 33.5}, {44, 35}, {44, 40.5}}},
    {{{44, 46}, {39, 49}, {32, 49}}},
    {{{27, 49}, {22.5, 47.5}, {21, 44}}},
}};
constexpr double spineTop = 15;

constexpr const char* brightTop = "#6cf07c";
constexpr const char* brightBottom = "#18b83e";
constexpr const char* outlineColour = "#0b5a22";

// How the sign is drawn: widths of the green stroke and of the dark rim around it, and how far
// the spine is stretched about the centre. The bar runs from the spine to 1 unit from the edge.
struct DollarStyle {
    double stroke = 8;
    double outline = 2;
    double stretchX = 1;
    double stretchY = 1;

    Point map(Point p) const { return {32 + (p.x - 32) * stretchX, 32 + (p.y - 32) * stretchY}; }
    double barEnd() const { return 1 + stroke / 2 + outline; }
    double spineEdge() const { return 32 - (32 - spineTop) * stretchY; }
};

constexpr DollarStyle iconStyle{};

QString num(double v) {
    return QString::number(v, 'g', 6);
}

QString spineData(const DollarStyle& style) {
    const Point s = style.map(spineStart);
    QString d = QStringLiteral("M%1 %2").arg(num(s.x), num(s.y));
    for (const auto& c : spineCurves) {
        const Point a = style.map(c[0]), b = style.map(c[1]), e = style.map(c[2]);
        d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                 .arg(num(a.x), num(a.y), num(b.x), num(b.y), num(e.x), num(e.y));
    }
    return d;
}

QString barData(const DollarStyle& style) {
    return QStringLiteral("M32 %1V%2M32 %3V%4")
        .arg(num(style.barEnd()), num(style.spineEdge()), num(64 - style.spineEdge()),
             num(64 - style.barEnd()));
}

QPainterPath dollarPath() {
    QPainterPath path({spineStart.x, spineStart.y});
    for (const auto& c : spineCurves)
        path.cubicTo(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
    path.moveTo(32, iconStyle.barEnd());
    path.lineTo(32, spineTop);
    path.moveTo(32, 64 - spineTop);
    path.lineTo(32, 64 - iconStyle.barEnd());
    return path;
}

QString dollarSvg(const DollarStyle& style) {
    const QString strokes =
        QStringLiteral("<path d=\"%1\"/><path d=\"%2\"/>").arg(spineData(style), barData(style));
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
               "width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
               "  <title>Paytrove</title>\n"
               "  <defs>\n"
               "    <linearGradient id=\"green\" gradientUnits=\"userSpaceOnUse\" "
               "x1=\"0\" y1=\"4\" x2=\"0\" y2=\"60\">\n"
               "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
               "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
               "    </linearGradient>\n"
               "  </defs>\n"
               "  <g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
               "    <g stroke=\"%3\" stroke-width=\"%4\">%5</g>\n"
               "    <g stroke=\"url(#green)\" stroke-width=\"%6\">%5</g>\n"
               "  </g>\n"
               "</svg>\n")
        .arg(QLatin1String(brightTop), QLatin1String(brightBottom), QLatin1String(outlineColour),
             num(style.stroke + 2 * style.outline), strokes, num(style.stroke));
}

QImage renderSvg(const QString& svg, int size) {
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
        fail(QStringLiteral("the icon's SVG does not parse"));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Up to 24 pixels the sign is drawn a little wider and bolder, with a thinner rim, so that its
// counters stay open and it still reads as a dollar at 16 pixels.
DollarStyle styleFor(int size) {
    return size <= 24 ? DollarStyle{9, 1.5, 1.25, 1.06} : iconStyle;
}

QImage renderIcon(int size) {
    return renderSvg(dollarSvg(styleFor(size)), size);
}

// 32 x 32 in 16 colours: black for the masked-out pixels and 15 greens chosen from the
// rendering itself; pixels at least half covered are opaque.
void writeMainIcon(const QString& path) {
    const QImage image = renderIcon(32);
    std::vector<QRgb> opaquePixels;
    std::vector<bool> opaque;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = image.pixel(x, y);
            opaque.push_back(qAlpha(c) >= 128);
            if (opaque.back())
                opaquePixels.push_back(c);
        }
    std::vector<QRgb> palette{qRgb(0, 0, 0)};
    for (QRgb c : medianCut(opaquePixels, 15))
        palette.push_back(c);
    while (palette.size() < 16)
        palette.push_back(qRgb(0, 0, 0));
    Indexed indexed = mapToPalette(image, palette, 0, 1);
    for (int i = 0; i < 32 * 32; ++i)
        if (!opaque[std::size_t(i)])
            indexed.pixels[std::size_t(i)] = 0;
    writeIco4(path, indexed, opaque);
}

// ---------------------------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------------------------
// The about window's picture: sunrise over green hills, a piggy bank and a stack of coins.

constexpr int pictureWidth = 325;
constexpr int pictureHeight = 260;

// Deterministic pseudo-random numbers in [0, 1): the engine's output is fixed by the standard.
class Random {
public:
    double next() { return double(engine_() % 1000000u) / 1e6; }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::mt19937 engine_{20240601u};
};

struct Wave {
    double amplitude, frequency, phase;
};

QPainterPath hillPath(double base, std::initializer_list<Wave> waves) {
    QPainterPath path({0, double(pictureHeight)});
    for (int x = -2; x <= pictureWidth + 2; x += 1) {
        double y = base;
        for (const auto& w : waves)
            y += w.amplitude * std::sin(x * w.frequency + w.phase);
        path.lineTo(x, y);
    }
    path.lineTo(pictureWidth + 2, pictureHeight);
    path.closeSubpath();
    return path;
}

QPainterPath cloudPath(double x, double y, double scale) {
    QPainterPath cloud;
    cloud.addEllipse(QPointF(x, y), 22 * scale, 8 * scale);
    cloud.addEllipse(QPointF(x - 12 * scale, y - 4 * scale), 11 * scale, 8 * scale);
    cloud.addEllipse(QPointF(x + 4 * scale, y - 8 * scale), 13 * scale, 10 * scale);
    cloud.addEllipse(QPointF(x + 18 * scale, y - 2 * scale), 10 * scale, 7 * scale);
    cloud.setFillRule(Qt::WindingFill);
    return cloud.simplified();
}

void drawCloud(QPainter& p, double x, double y, double scale) {
    QLinearGradient g(0, y - 18 * scale, 0, y + 8 * scale);
    g.setColorAt(0, QColor(196, 150, 196, 225));
    g.setColorAt(0.6, QColor(246, 176, 176, 235));
    g.setColorAt(1, QColor(255, 214, 160, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(cloudPath(x, y, scale));
}

// The dollar sign in the unit grid mapped onto `box`, as a filled outline.
QPainterPath dollarShape(const QRectF& box, double stroke) {
    QTransform t;
    t.translate(box.x(), box.y());
    t.scale(box.width() / 64, box.height() / 64);
    QPainterPathStroker stroker;
    stroker.setWidth(stroke);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return t.map(stroker.createStroke(dollarPath()).simplified());
}

// One coin lying flat: an ellipse face of radii rx, ry with a rim of the given thickness.
void drawFlatCoin(QPainter& p, QPointF centre, double rx, double ry, double thickness,
                  bool emboss) {
    p.setPen(Qt::NoPen);
    QLinearGradient side(centre.x() - rx, 0, centre.x() + rx, 0);
    side.setColorAt(0, QColor(176, 112, 18));
    side.setColorAt(0.45, QColor(236, 170, 40));
    side.setColorAt(1, QColor(150, 92, 14));
    QPainterPath rim;
    rim.addEllipse(QPointF(centre.x(), centre.y() + thickness), rx, ry);
    rim.addRect(QRectF(centre.x() - rx, centre.y(), 2 * rx, thickness));
    p.setBrush(side);
    p.drawPath(rim.simplified());
    QLinearGradient face(centre.x() - rx, centre.y() - ry, centre.x() + rx, centre.y() + ry);
    face.setColorAt(0, QColor(255, 236, 140));
    face.setColorAt(0.5, QColor(250, 200, 60));
    face.setColorAt(1, QColor(214, 146, 26));
    p.setBrush(face);
    p.setPen(QPen(QColor(170, 108, 16), 1));
    p.drawEllipse(centre, rx, ry);
    p.setPen(QPen(QColor(255, 244, 190, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rx - 3, ry - 1.2);
    if (emboss) {
        const QRectF box(centre.x() - ry * 0.9 * 1.6, centre.y() - ry * 0.9, ry * 1.8 * 1.6,
                         ry * 1.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 246, 200));
        p.drawPath(dollarShape(box.translated(-0.6, -0.6), 9));
        p.setBrush(QColor(190, 124, 20));
        p.drawPath(dollarShape(box, 9));
    }
}

// A coin seen face on, tilted a little, with the dollar struck into it.
void drawStandingCoin(QPainter& p, QPointF centre, double radius, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(168, 104, 16));
    p.drawEllipse(QPointF(1.5, 0), radius * 0.86, radius);
    QRadialGradient face(QPointF(-radius * 0.35, -radius * 0.4), radius * 1.6);
    face.setColorAt(0, QColor(255, 244, 170));
    face.setColorAt(0.5, QColor(250, 196, 52));
    face.setColorAt(1, QColor(200, 132, 20));
    p.setBrush(face);
    p.setPen(QPen(QColor(160, 100, 14), 1));
    p.drawEllipse(QPointF(0, 0), radius * 0.86, radius);
    p.setPen(Qt::NoPen);
    const QRectF box(-radius * 0.62, -radius * 0.72, radius * 1.24, radius * 1.44);
    p.setBrush(QColor(255, 240, 180));
    p.drawPath(dollarShape(box.translated(-0.6, -0.6), 9));
    p.setBrush(QColor(184, 118, 18));
    p.drawPath(dollarShape(box, 9));
    p.restore();
}

void drawSparkle(QPainter& p, QPointF at, double size, QColor colour) {
    QPainterPath star;
    star.moveTo(at.x(), at.y() - size);
    star.quadTo(at, QPointF(at.x() + size, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() + size));
    star.quadTo(at, QPointF(at.x() - size, at.y()));
    star.quadTo(at, QPointF(at.x(), at.y() - size));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
}

void drawPiggyBank(QPainter& p) {
    const QColor shade(214, 104, 140);
    const QColor dark(150, 58, 92);
    p.setPen(Qt::NoPen);

    // Shadow on the grass.
    p.setBrush(QColor(30, 80, 30, 90));
    p.drawEllipse(QPointF(112, 236), 58, 7);

    // Far legs, then the body, then the near legs.
    auto leg = [&](double x, double top, const QColor& colour) {
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(x, top, 15, 22), 5, 5);
        p.setBrush(colour.darker(130));
        p.drawRoundedRect(QRectF(x, top + 16, 15, 6), 3, 3);
    };
    leg(72, 208, QColor(226, 126, 158));
    leg(138, 206, QColor(226, 126, 158));

    // Curly tail.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade, 3.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tail(QPointF(60, 196));
    tail.cubicTo(50, 198, 44, 190, 50, 185);
    tail.cubicTo(55, 181, 59, 188, 53, 191);
    tail.cubicTo(48, 193, 44, 196, 43, 200);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);

    QRadialGradient body(QPointF(96, 172), 74);
    body.setColorAt(0, QColor(255, 214, 226));
    body.setColorAt(0.45, QColor(248, 162, 188));
    body.setColorAt(1, QColor(214, 102, 138));
    p.setBrush(body);
    p.drawEllipse(QPointF(108, 197), 50, 35);

    // Ear, far then near.
    QPainterPath farEar(QPointF(128, 168));
    farEar.lineTo(142, 150);
    farEar.lineTo(145, 172);
    farEar.closeSubpath();
    p.setBrush(QColor(222, 118, 150));
    p.drawPath(farEar);
    QPainterPath ear(QPointF(114, 167));
    ear.quadTo(118, 150, 130, 146);
    ear.quadTo(134, 160, 132, 172);
    ear.closeSubpath();
    QLinearGradient earFill(114, 146, 134, 172);
    earFill.setColorAt(0, QColor(255, 196, 212));
    earFill.setColorAt(1, QColor(232, 128, 160));
    p.setBrush(earFill);
    p.drawPath(ear);
    p.setBrush(QColor(236, 140, 168));
    QPainterPath inner(QPointF(119, 166));
    inner.quadTo(122, 155, 128, 152);
    inner.quadTo(130, 161, 129, 168);
    inner.closeSubpath();
    p.drawPath(inner);

    leg(86, 214, QColor(240, 146, 176));
    leg(124, 213, QColor(240, 146, 176));

    // Snout.
    QRadialGradient snout(QPointF(160, 194), 16);
    snout.setColorAt(0, QColor(255, 190, 208));
    snout.setColorAt(1, QColor(230, 122, 154));
    p.setBrush(snout);
    p.setPen(QPen(shade, 1.2));
    p.drawEllipse(QPointF(160, 199), 10, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(QPointF(157, 195), 2.2, 3.2);
    p.drawEllipse(QPointF(163, 202), 2.2, 3.2);

    // Eye with a glint, and a blush on the cheek.
    p.setBrush(QColor(40, 24, 30));
    p.drawEllipse(QPointF(140, 186), 3.6, 4.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(141.2, 184.6), 1.3, 1.3);
    p.setBrush(QColor(240, 110, 140, 110));
    p.drawEllipse(QPointF(138, 205), 7, 4);

    // Smile.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 1.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smile(QPointF(143, 208));
    smile.quadTo(147, 212, 152, 210);
    p.drawPath(smile);

    // Coin slot on the back.
    p.setPen(Qt::NoPen);
    p.save();
    p.translate(100, 164.5);
    p.rotate(-4);
    p.setBrush(QColor(255, 226, 234));
    p.drawRoundedRect(QRectF(-13, -1.2, 26, 5.5), 2.5, 2.5);
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(-13, -2.5, 26, 5), 2.5, 2.5);
    p.restore();

    // Highlight on the back.
    p.setBrush(QColor(255, 240, 245, 150));
    p.save();
    p.translate(80, 176);
    p.rotate(-28);
    p.drawEllipse(QPointF(0, 0), 12, 5);
    p.restore();
}

QImage drawAboutPicture() {
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    Random random;

    // Sky.
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, QColor(38, 44, 110));
    sky.setColorAt(0.3, QColor(96, 74, 150));
    sky.setColorAt(0.55, QColor(214, 110, 146));
    sky.setColorAt(0.78, QColor(252, 162, 96));
    sky.setColorAt(1, QColor(255, 226, 150));
    p.fillRect(image.rect(), sky);

    // A few fading stars in the dark part of the sky.
    for (int i = 0; i < 24; ++i) {
        const double x = random.between(0, pictureWidth), y = random.between(4, 56);
        const int alpha = int(200 - y * 3);
        p.setBrush(QColor(255, 250, 230, alpha));
        p.drawEllipse(QPointF(x, y), 0.7, 0.7);
    }

    const QPointF sun(222, 146);
    QRadialGradient glow(sun, 170);
    glow.setColorAt(0, QColor(255, 244, 200, 230));
    glow.setColorAt(0.22, QColor(255, 210, 140, 140));
    glow.setColorAt(0.6, QColor(255, 160, 120, 40));
    glow.setColorAt(1, QColor(255, 140, 120, 0));
    p.setBrush(glow);
    p.drawRect(image.rect());

    // Rays.
    for (int i = 0; i < 18; ++i) {
        const double a0 = std::numbers::pi * (1.0 + i / 18.0 * 2);
        const double a1 = a0 + std::numbers::pi / 36;
        QPainterPath ray(sun);
        ray.lineTo(sun.x() + 400 * std::cos(a0), sun.y() + 400 * std::sin(a0));
        ray.lineTo(sun.x() + 400 * std::cos(a1), sun.y() + 400 * std::sin(a1));
        ray.closeSubpath();
        QRadialGradient fade(sun, 190);
        fade.setColorAt(0, QColor(255, 248, 210, 70));
        fade.setColorAt(1, QColor(255, 248, 210, 0));
        p.setBrush(fade);
        p.drawPath(ray);
    }

    QRadialGradient disc(sun + QPointF(-8, -10), 44);
    disc.setColorAt(0, QColor(255, 255, 240));
    disc.setColorAt(0.5, QColor(255, 240, 160));
    disc.setColorAt(1, QColor(255, 190, 70));
    p.setBrush(disc);
    p.drawEllipse(sun, 34, 34);

    drawCloud(p, 70, 62, 1.3);
    drawCloud(p, 276, 40, 1.0);
    drawCloud(p, 168, 92, 0.7);

    // Two birds.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 46, 80), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& b : {QPointF(150, 50), QPointF(166, 60)}) {
        QPainterPath bird(b + QPointF(-6, -1));
        bird.quadTo(b + QPointF(-3, -4), b);
        bird.quadTo(b + QPointF(3, -4), b + QPointF(6, -1));
        p.drawPath(bird);
    }
    p.setPen(Qt::NoPen);

    // Far hills, hazy.
    QLinearGradient far(0, 130, 0, 190);
    far.setColorAt(0, QColor(150, 128, 168));
    far.setColorAt(1, QColor(112, 132, 150));
    p.setBrush(far);
    p.drawPath(hillPath(158, {{9, 0.021, 0.4}, {5, 0.055, 1.9}, {2, 0.13, 0.3}}));

    // Middle hills, lit from behind.
    const QPainterPath middle = hillPath(182, {{10, 0.017, 2.6}, {4, 0.047, 0.8}});
    QLinearGradient mid(0, 168, 0, 230);
    mid.setColorAt(0, QColor(120, 168, 82));
    mid.setColorAt(1, QColor(58, 118, 58));
    p.setBrush(mid);
    p.drawPath(middle);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 226, 140, 150), 1.4));
    p.drawPath(hillPath(182.6, {{10, 0.017, 2.6}, {4, 0.047, 0.8}}));
    p.setPen(Qt::NoPen);

    // Round trees along the middle hills.
    for (const double tx : {196.0, 206.0, 262.0, 300.0, 24.0}) {
        double ty = 182 + 10 * std::sin(tx * 0.017 + 2.6) + 4 * std::sin(tx * 0.047 + 0.8);
        p.setBrush(QColor(70, 52, 40));
        p.drawRect(QRectF(tx - 1, ty - 7, 2, 8));
        QRadialGradient crown(QPointF(tx + 2, ty - 13), 8);
        crown.setColorAt(0, QColor(150, 196, 90));
        crown.setColorAt(1, QColor(48, 104, 52));
        p.setBrush(crown);
        p.drawEllipse(QPointF(tx, ty - 11), 5.5, 6.5);
    }

    // Foreground meadow.
    const QPainterPath meadow = hillPath(212, {{9, 0.012, 0.2}, {3, 0.05, 2.2}});
    QLinearGradient grass(0, 198, 0, pictureHeight);
    grass.setColorAt(0, QColor(150, 214, 92));
    grass.setColorAt(0.5, QColor(100, 180, 72));
    grass.setColorAt(1, QColor(58, 140, 56));
    p.setBrush(grass);
    p.drawPath(meadow);

    // A path winding away towards the sunrise.
    QPainterPath track(QPointF(250, pictureHeight + 2));
    track.cubicTo(236, 236, 276, 222, 262, 208);
    track.cubicTo(256, 202, 246, 200, 240, 196);
    track.lineTo(244, 196);
    track.cubicTo(252, 200, 266, 204, 272, 210);
    track.cubicTo(290, 226, 262, 238, 290, pictureHeight + 2);
    track.closeSubpath();
    QLinearGradient trackFill(0, 196, 0, pictureHeight);
    trackFill.setColorAt(0, QColor(236, 214, 160));
    trackFill.setColorAt(1, QColor(214, 180, 120));
    p.setBrush(trackFill);
    p.drawPath(track.intersected(meadow));

    // Grass blades and flowers.
    for (int i = 0; i < 260; ++i) {
        const double x = random.between(0, pictureWidth);
        const double y = random.between(206, pictureHeight);
        if (!meadow.contains(QPointF(x, y - 4)) || track.contains(QPointF(x, y)))
            continue;
        const double lean = random.between(-2, 2);
        const int g = int(random.between(110, 170));
        p.setPen(QPen(QColor(40, g, 50, 200), 1));
        p.drawLine(QPointF(x, y), QPointF(x + lean, y - random.between(3, 6)));
    }
    p.setPen(Qt::NoPen);
    const std::array<QColor, 3> petals{QColor(255, 255, 255), QColor(255, 220, 80),
                                       QColor(255, 160, 190)};
    for (int i = 0; i < 36; ++i) {
        const double x = random.between(0, pictureWidth);
        const double y = random.between(214, pictureHeight - 6);
        if (!meadow.contains(QPointF(x, y - 3)) || track.contains(QPointF(x, y)) ||
            (x > 30 && x < 240 && y < 246))
            continue;
        p.setBrush(petals[std::size_t(i) % petals.size()]);
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        p.setBrush(QColor(240, 180, 40));
        p.drawEllipse(QPointF(x, y), 0.6, 0.6);
    }

    drawPiggyBank(p);

    // A coin on its way into the slot.
    drawStandingCoin(p, QPointF(101, 138), 11, -12);
    p.setPen(QPen(QColor(255, 250, 220, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(92, 116), QPointF(94, 124));
    p.drawLine(QPointF(101, 112), QPointF(101, 121));
    p.drawLine(QPointF(110, 116), QPointF(108, 124));
    p.setPen(Qt::NoPen);

    // Stacks of coins beside the pig.
    p.setBrush(QColor(30, 80, 30, 80));
    p.drawEllipse(QPointF(206, 236), 30, 6);
    for (int i = 0; i < 5; ++i)
        drawFlatCoin(p, QPointF(198, 228 - i * 6), 18, 6.5, 5, i == 4);
    for (int i = 0; i < 3; ++i)
        drawFlatCoin(p, QPointF(226, 234 - i * 6), 16, 5.8, 5, i == 2);

    drawSparkle(p, QPointF(222, 196), 6, QColor(255, 255, 230, 230));
    drawSparkle(p, QPointF(244, 212), 4, QColor(255, 255, 230, 200));
    drawSparkle(p, QPointF(84, 130), 4.5, QColor(255, 255, 230, 210));
    drawSparkle(p, QPointF(120, 126), 3.5, QColor(255, 255, 230, 190));

    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

void writeAboutPicture(const QString& dir) {
    const QImage picture = drawAboutPicture();
    std::vector<QRgb> pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            pixels.push_back(picture.pixel(x, y));
    std::vector<QRgb> palette = medianCut(pixels, 256);
    while (palette.size() < 256)
        palette.push_back(qRgb(0, 0, 0));
    writeBmp(dir + "/AboutImg.bmp", mapToPalette(picture, palette, 0.9), 8);
    writeFile(dir + "/AboutImg.txt", "A piggy bank greets the sunrise over the savings hills\n");
}

// ---------------------------------------------------------------------------------------------

void writeIcons(const QString& dir) {
    const QByteArray svg = dollarSvg(iconStyle).toUtf8();
    writeFile(dir + "/paytrove.svg", svg);
    const QString theme = dir + "/icons/hicolor";
    if (!QDir().mkpath(theme + "/scalable/apps"))
        fail(QStringLiteral("cannot create %1").arg(theme));
    writeFile(theme + "/scalable/apps/org.paytrove.Paytrove.svg", svg);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
        if (!QDir().mkpath(apps))
            fail(QStringLiteral("cannot create %1").arg(apps));
        const QString path = apps + "/org.paytrove.Paytrove.png";
        if (!renderIcon(size).save(path, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(path));
    }
    writeMainIcon(dir + "/MAINICON.ico");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paytrove-images OUTPUT-DIRECTORY\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir(dir).exists())
        fail(QStringLiteral("no directory %1").arg(dir));
    writeIcons(dir);
    writeAboutGlyph(dir + "/AboutGlyph.bmp", glyphLetters());
    writeAboutGlyph(dir + "/AboutGlyph@2x.bmp", scale2x(glyphLetters()));
    writeAboutPicture(dir);
    return 0;
}

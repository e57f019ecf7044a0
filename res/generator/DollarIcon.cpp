#include "DollarIcon.h"

#include "Palette.h"
#include "PictureFiles.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cstdint>
#include <vector>

namespace {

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

} // namespace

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

namespace {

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

} // namespace

void writeIcons(const QString& dir) {
    const QByteArray svg = dollarSvg(iconStyle).toUtf8();
    writeFile(dir + "/paytrove.svg", svg);
    const QString theme = dir + "/icons/hicolor";
    if (!QDir().mkpath(theme + "/scalable/apps"))
        fail(QStringLiteral("cannot create %1").arg(theme));
    const QString appId = QStringLiteral(PAYTROVE_APP_ID);
    writeFile(theme + "/scalable/apps/" + appId + ".svg", svg);
    for (int size : {PAYTROVE_ICON_SIZES}) {
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
        if (!QDir().mkpath(apps))
            fail(QStringLiteral("cannot create %1").arg(apps));
        const QString path = apps + "/" + appId + ".png";
        if (!renderIcon(size).save(path, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(path));
    }
    writeMainIcon(dir + "/MAINICON.ico");
}

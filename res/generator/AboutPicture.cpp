/*
 * Paints the about window's picture with QPainter, cuts it to a palette of up to 256 colours with
 * medianCut, dithers it onto that palette with mapToPalette and writes the bitmap and its caption.
 * The scene is painted back to front, from sky to sparkles, so each step may cover the ones before
 * it, and moving a step changes what is hidden. The drawing helpers share one painter and, unless
 * they save and restore it, leave their pen and brush behind. One seeded generator scatters the
 * stars, grass and flowers, so the order of its calls is part of the picture too.
 */
#include "AboutPicture.h"

#include "DollarIcon.h"
#include "Palette.h"
#include "PictureFiles.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// The scene below is laid out in fixed pixel positions for this size; changing the size crops or
// extends the picture but does not rescale it.
constexpr int pictureWidth = 325;
constexpr int pictureHeight = 260;

// Deterministic pseudo-random numbers in [0, 1): the engine's output is fixed by the standard.
class Random {
public:
    // The remainder gives steps of one millionth, up to 0.999999. A standard distribution is not
    // used because its algorithm, unlike the engine's, may differ between libraries.
    double next() { return double(engine_() % 1000000u) / 1e6; }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    // The fixed seed makes each new Random repeat the same sequence.
    std::mt19937 engine_{20240601u};
};

// One sine term of a ridge line: amplitude in pixels, frequency in radians per pixel and phase in
// radians.
struct Wave {
    double amplitude, frequency, phase;
};

// Builds a filled hill: the ridge is sampled at each pixel column, then closed along the bottom of
// the picture. It runs 2 pixels past both sides so that no side edge shows, even when the outline
// is stroked.
QPainterPath hillPath(double base, std::initializer_list<Wave> waves) {
    QPainterPath path({0, double(pictureHeight)});
    for (int x = -2; x <= pictureWidth + 2; x += 1) {
        // y grows downwards, so a positive sum lowers the ridge. It stays within the base plus or
        // minus the sum of the amplitudes: base 158 with 9, 5 and 2 gives 142 to 174.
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
    // The ellipses overlap, and under the default odd-even rule the overlaps would become holes.
    // The rule must be set before simplified(), which merges them into one outline.
    cloud.setFillRule(Qt::WindingFill);
    return cloud.simplified();
}

void drawCloud(QPainter& p, double x, double y, double scale) {
    // The gradient spans the cloud's exact height: the highest ellipse reaches y - 18 * scale and
    // the lowest y + 8 * scale.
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
    // Points are scaled first and then moved, although the calls are written the other way round.
    QTransform t;
    t.translate(box.x(), box.y());
    t.scale(box.width() / 64, box.height() / 64);
    QPainterPathStroker stroker;
    stroker.setWidth(stroke);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The outline is made before the mapping, so the stroke width is in grid units and shrinks
    // with the box. A width of 9 in a box 13.64 wide comes out about 1.9 pixels across.
    return t.map(stroker.createStroke(dollarPath()).simplified());
}

// One coin lying flat: an ellipse face of radii rx, ry with a rim of the given thickness.
void drawFlatCoin(QPainter& p, QPointF centre, double rx, double ry, double thickness,
                  bool emboss) {
    // The pen is cleared here because the previous coin may have left its highlight pen set.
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
    // The face goes on after the side, which leaves the side visible as a band below it.
    p.setBrush(face);
    p.setPen(QPen(QColor(170, 108, 16), 1));
    p.drawEllipse(centre, rx, ry);
    p.setPen(QPen(QColor(255, 244, 190, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rx - 3, ry - 1.2);
    if (emboss) {
        // The box is centred on the face, 1.8 * ry high and 1.6 times as wide, so the sign looks
        // flattened like the coin. With ry 6.5 it is 11.7 high and 18.72 wide.
        const QRectF box(centre.x() - ry * 0.9 * 1.6, centre.y() - ry * 0.9, ry * 1.8 * 1.6,
                         ry * 1.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 246, 200));
        // A light copy moved up and to the left goes first; the dark sign then covers all but a
        // thin edge of it, which reads as relief.
        p.drawPath(dollarShape(box.translated(-0.6, -0.6), 9));
        p.setBrush(QColor(190, 124, 20));
        p.drawPath(dollarShape(box, 9));
    }
}

// A coin seen face on, tilted a little, with the dollar struck into it.
void drawStandingCoin(QPainter& p, QPointF centre, double radius, double angle) {
    // Saving and restoring keeps the shift and rotation, and also the pens and brushes set here,
    // from reaching the caller.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(168, 104, 16));
    // The coin's edge is the same ellipse in a darker colour, 1.5 to the right. The face covers
    // the rest of it.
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

// Each side is a curve whose control point is the centre, which pulls it inwards into a
// four-pointed star. With size 6, the middle of a side lies 1.5 from the centre on each axis,
// where a straight side would lie 3 away.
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

// Paints the pig at fixed picture coordinates, from far parts to near ones. The falling coin and
// the sparkles are placed to match, so moving the pig means moving them as well. It returns with
// no pen set.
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
        // The hoof is the same colour darkened, over the lowest 6 of the leg's 22 pixels.
        p.setBrush(colour.darker(130));
        p.drawRoundedRect(QRectF(x, top + 16, 15, 6), 3, 3);
    };
    // The far feet end at 230 and 228 and the near ones at 236 and 235; standing higher in the
    // picture makes them look further away.
    leg(72, 208, QColor(226, 126, 158));
    leg(138, 206, QColor(226, 126, 158));

    // Curly tail.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade, 3.2, Qt::SolidLine, Qt::RoundCap));
    // The tail starts just inside the body's left edge, so the body, painted next, hides the join.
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

    // These come after the body because their tops overlap its lower part.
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
    // Moving the origin to the slot first makes the rotation turn it about its own middle.
    p.translate(100, 164.5);
    p.rotate(-4);
    p.setBrush(QColor(255, 226, 234));
    p.drawRoundedRect(QRectF(-13, -1.2, 26, 5.5), 2.5, 2.5);
    // The dark opening ends at 2.5 and the light strip below it at 4.3, leaving a lip of 1.8.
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
    // A new QImage has uninitialised pixels, so it is filled before anything is blended onto it.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    // The stars, blades and flowers draw from this one sequence in turn, so an extra call in one
    // place changes everything scattered after it.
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
        // Stars fade towards the horizon: alpha is 188 at y = 4 and about 32 near y = 56. A range
        // reaching below about y = 66 would make it negative, which QColor does not accept.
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
    // The whole picture can be covered because the glow's last stop is fully transparent and also
    // applies beyond its radius.
    p.drawRect(image.rect());

    // Rays.
    for (int i = 0; i < 18; ++i) {
        // Rays start every 20 degrees and are 5 degrees wide: the first spans 180 to 185 degrees,
        // the second 200 to 205.
        const double a0 = std::numbers::pi * (1.0 + i / 18.0 * 2);
        const double a1 = a0 + std::numbers::pi / 36;
        QPainterPath ray(sun);
        // The ray is longer than the fade's radius of 190, so its cut end lies where it is already
        // transparent.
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
    // Painted after the rays, the disc hides the point where they meet.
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
    // The shapes that follow are fills; with the birds' pen still set they would get an outline.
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
    // The lit rim repeats the hill's waves with the base 0.6 lower, so both wave lists must change
    // together. The stroke also runs along the bottom of the picture, where the meadow covers it.
    p.drawPath(hillPath(182.6, {{10, 0.017, 2.6}, {4, 0.047, 0.8}}));
    p.setPen(Qt::NoPen);

    // Round trees along the middle hills.
    for (const double tx : {196.0, 206.0, 262.0, 300.0, 24.0}) {
        // This is the middle hill's formula again, so that the trees stand on its ridge. At x = 24
        // it gives about 187.1, and the trunk reaches 1 pixel below that.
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
    // The meadow's outline is kept because it also clips the track and decides where grass and
    // flowers may grow.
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
    // The track is drawn up to y = 196, but the meadow's edge at x = 240 is at about 215.5;
    // without the clipping the track would run up over the hills behind.
    p.drawPath(track.intersected(meadow));

    // Grass blades and flowers.
    for (int i = 0; i < 260; ++i) {
        const double x = random.between(0, pictureWidth);
        const double y = random.between(206, pictureHeight);
        // The root must be off the track and the point 4 pixels above it still on the meadow, so
        // blades do not stand far above its edge. A rejected blade uses two random numbers, a
        // drawn one five.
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
        // The last condition keeps flowers out of the area where the pig and the coins are painted
        // later, except in the strip at the very bottom.
        if (!meadow.contains(QPointF(x, y - 3)) || track.contains(QPointF(x, y)) ||
            (x > 30 && x < 240 && y < 246))
            continue;
        // The colour follows the loop counter, so rejected flowers use up their turn as well.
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
    // Coins are painted from the bottom up, 6 pixels apart, from y = 228 to 204. Each covers
    // nearly all of the face below, so just the top one gets the sign.
    for (int i = 0; i < 5; ++i)
        drawFlatCoin(p, QPointF(198, 228 - i * 6), 18, 6.5, 5, i == 4);
    // This shorter stack comes second because it stands in front where the two overlap.
    for (int i = 0; i < 3; ++i)
        drawFlatCoin(p, QPointF(226, 234 - i * 6), 16, 5.8, 5, i == 2);

    drawSparkle(p, QPointF(222, 196), 6, QColor(255, 255, 230, 230));
    drawSparkle(p, QPointF(244, 212), 4, QColor(255, 255, 230, 200));
    drawSparkle(p, QPointF(84, 130), 4.5, QColor(255, 255, 230, 210));
    drawSparkle(p, QPointF(120, 126), 3.5, QColor(255, 255, 230, 190));

    p.end();
    // The sky filled every pixel with opaque colour, so dropping the alpha channel loses nothing.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void writeAboutPicture(const QString& dir) {
    const QImage picture = drawAboutPicture();
    std::vector<QRgb> pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            pixels.push_back(picture.pixel(x, y));
    std::vector<QRgb> palette = medianCut(pixels, 256);
    // medianCut returns fewer colours when it has nothing left to split; black fills the table up
    // to 256 entries.
    while (palette.size() < 256)
        palette.push_back(qRgb(0, 0, 0));
    writeBmp(dir + "/AboutImg.bmp", mapToPalette(picture, palette, 0.9), 8);
    writeFile(dir + "/AboutImg.txt", "A piggy bank greets the sunrise over the savings hills\n");
}

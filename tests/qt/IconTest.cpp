/*
 * Checks the pictures that icons yield at pixel ratios 1 and 2 against the bitmaps in the
 * resources. The glyph tests cut the expected half out of a bitmap with GlyphHalf, the window icon
 * tests load the expected file directly, and both compare through SameImage. Sizes matter as much
 * as pixels here, since a ratio of 2 asks for twice as many device pixels from the same logical
 * size.
 */
#include "UiTestMain.h"

#include "ButtonGlyphs.h"
#include "CoreText.h"
#include "ProgramIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include <algorithm>

// The program's icons on screens of any pixel density: the About button's glyph and the
// application's window icon come as several images, and the right one is drawn.
namespace {

const QString glyph = ":/AboutGlyph.bmp";
const QString doubleGlyph = ":/AboutGlyph@2x.bmp";

// One half of a glyph bitmap as the icon should draw it: the bottom-left colour transparent.
QImage GlyphHalf(const QString& resource, bool disabled) {
    const QImage bitmap(resource);
    // Read from the whole bitmap before it is cut, so the disabled half loses the same colour as
    // the normal one.
    const QRgb olive = bitmap.pixel(0, bitmap.height() - 1);
    const int side = bitmap.height();
    // The two square halves lie side by side: in a 32 x 16 bitmap the normal one starts at x = 0
    // and the disabled one at x = 16.
    QImage half = bitmap.copy(disabled ? side : 0, 0, side, side);
    // In an indexed image setPixel would take a table index, so the half needs a format with its
    // own alpha first.
    half = half.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (half.pixel(x, y) == olive) {
                half.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return half;
}

// Compares colours where opaque and only the transparency elsewhere.
bool SameImage(QImage actual, QImage expected) {
    // One common format makes pixel values comparable whatever format the two images came in.
    actual = actual.convertToFormat(QImage::Format_ARGB32);
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    if (actual.size() != expected.size()) {
        return false;
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            // Two fully transparent pixels match even if one holds black and the other olive
            // underneath.
            if (qAlpha(a) != qAlpha(e) || (qAlpha(e) != 0 && a != e)) {
                return false;
            }
        }
    }
    return true;
}

QString ThemeIcon(int size) {
    // One arg call fills both places of %1, so size 16 gives the folder 16x16.
    return QString(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(FromCoreText(applicationId));
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void doubleGlyphShowsTheSamePicture() {
        const QImage single(glyph);
        const QImage twice(doubleGlyph);
        QCOMPARE(single.size(), QSize(32, 16));
        QCOMPARE(twice.size(), QSize(64, 32));
        QCOMPARE(twice.colorTable(), single.colorTable());
        QCOMPARE(twice.pixel(0, 31), single.pixel(0, 15)); // olive: the transparent colour
        // Doubling keeps every pixel's colour in its 2 x 2 block, smoothing only corners.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb colour = single.pixel(x, y);
                // Pixel (3, 2) becomes the block (6, 4) to (7, 5). One of its four pixels must
                // still have the old colour, so up to three may be smoothed.
                const bool kept = twice.pixel(2 * x, 2 * y) == colour ||
                                  twice.pixel(2 * x + 1, 2 * y) == colour ||
                                  twice.pixel(2 * x, 2 * y + 1) == colour ||
                                  twice.pixel(2 * x + 1, 2 * y + 1) == colour;
                QVERIFY2(kept, qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }

    void glyphIconDrawsTheImageForThePixelRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("resource");
        QTest::newRow("normal at 1") << 1.0 << false << glyph;
        QTest::newRow("disabled at 1") << 1.0 << true << glyph;
        QTest::newRow("normal at 2") << 2.0 << false << doubleGlyph;
        QTest::newRow("disabled at 2") << 2.0 << true << doubleGlyph;
    }

    void glyphIconDrawsTheImageForThePixelRatio() {
        QFETCH(qreal, ratio);
        QFETCH(bool, disabled);
        QFETCH(QString, resource);
        const QIcon icon = GlyphIcon("AboutGlyph");
        // The size is in logical pixels: 16 x 16 at ratio 2 must give 32 x 32 device pixels, the
        // side of the double bitmap.
        const QPixmap pixmap =
            icon.pixmap(QSize(16, 16), ratio, disabled ? QIcon::Disabled : QIcon::Normal);
        QVERIFY(SameImage(pixmap.toImage(), GlyphHalf(resource, disabled)));
    }

    void windowIconHasTheThemeSizesUpTo64() {
        const QIcon icon = QApplication::windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        // Sorted by width because the order in which the icon lists its sizes is not under test.
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        const QList<QSize> expected{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(sizes, expected);
    }

    void windowIconDrawsMainIconAt32AndThemeImagesElsewhere_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("resource");
        QTest::newRow("32 at 1") << 32 << 1.0 << ":/MAINICON.ico";
        QTest::newRow("16 at 1") << 16 << 1.0 << ThemeIcon(16);
        // 16 at ratio 2 needs 32 device pixels, so it draws the same image as 32 at ratio 1;
        // likewise 32 at 2 needs the 64 pixel one.
        QTest::newRow("16 at 2") << 16 << 2.0 << ":/MAINICON.ico";
        QTest::newRow("32 at 2") << 32 << 2.0 << ThemeIcon(64);
        QTest::newRow("24 at 1") << 24 << 1.0 << ThemeIcon(24);
        QTest::newRow("24 at 2") << 24 << 2.0 << ThemeIcon(48);
    }

    void windowIconDrawsMainIconAt32AndThemeImagesElsewhere() {
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        QFETCH(QString, resource);
        const QPixmap pixmap = QApplication::windowIcon().pixmap(QSize(size, size), ratio);
        QVERIFY(SameImage(pixmap.toImage(), QImage(resource)));
    }

    void windowsBelongToTheDesktopEntry() {
        QCOMPARE(QGuiApplication::desktopFileName(), FromCoreText(applicationId));
    }
};

UI_TEST_MAIN(IconTest)

#include "IconTest.moc"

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

#include "AboutGlyph.h"
#include "AboutPicture.h"
#include "DollarIcon.h"
#include "PictureFiles.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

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
    writeAboutGlyphs(dir);
    writeAboutPicture(dir);
    return 0;
}

// Decodes the window icon's images while the program is built, so that start-up need not:
// each PICTURE is written to its OUTPUT as bare 32-bit ARGB words (QImage::Format_ARGB32,
// native byte order), row after row, with nothing before or after. Icons are square, so the
// side follows from the size of the file.
//   paytrove_icon_pixels PICTURE OUTPUT [PICTURE OUTPUT...]
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

bool WritePixels(const QString& picture, const QString& output) {
    const QImage image = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "%s: not a square picture\n", qPrintable(picture));
        return false;
    }
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(output), qPrintable(file.errorString()));
        return false;
    }
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) !=
            rowBytes) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(output), qPrintable(file.errorString()));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || argc % 2 == 0) {
        std::fputs("usage: paytrove_icon_pixels PICTURE OUTPUT [PICTURE OUTPUT...]\n", stderr);
        return 2;
    }
    for (int i = 1; i < argc; i += 2) {
        if (!WritePixels(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]))) {
            return 1;
        }
    }
    return 0;
}

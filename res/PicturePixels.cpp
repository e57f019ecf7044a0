// Decodes the program's pictures while it is built, so that start-up need not: each
// PICTURE is written to its OUTPUT as three 32-bit words (width, height and the
// QImage::Format of the pixels: ARGB32 with transparency, RGB32 without), then the pixels
// as 32-bit words in native byte order, row after row.
//   paytrove_picture_pixels PICTURE OUTPUT [PICTURE OUTPUT...]
#include <QFile>
#include <QImage>

#include <array>
#include <cstdio>

namespace {

bool WritePixels(const QString& picture, const QString& output) {
    QImage image(picture);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: not a picture\n", qPrintable(picture));
        return false;
    }
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB32);
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(output), qPrintable(file.errorString()));
        return false;
    }
    const std::array<quint32, 3> header{quint32(image.width()), quint32(image.height()),
                                        quint32(image.format())};
    bool written = file.write(reinterpret_cast<const char*>(header.data()), sizeof header) ==
                   qint64(sizeof header);
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y) {
        written =
            file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    }
    if (!written) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(output), qPrintable(file.errorString()));
    }
    return written;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || argc % 2 == 0) {
        std::fputs("usage: paytrove_picture_pixels PICTURE OUTPUT [PICTURE OUTPUT...]\n", stderr);
        return 2;
    }
    for (int i = 1; i < argc; i += 2) {
        if (!WritePixels(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]))) {
            return 1;
        }
    }
    return 0;
}

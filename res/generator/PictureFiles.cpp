#include "PictureFiles.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

void fail(const QString& message) {
    std::fprintf(stderr, "paytrove-images: %s\n", qPrintable(message));
    std::exit(1);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

namespace {

void put16(QByteArray& out, unsigned value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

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

} // namespace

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

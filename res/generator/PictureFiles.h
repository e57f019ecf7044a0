// Writing the generator's output files: palette images as Windows bitmaps and icons.
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

// Reports the error and ends the program.
[[noreturn]] void fail(const QString& message);

void writeFile(const QString& path, const QByteArray& bytes);

// A palette image: one palette index per pixel, rows top to bottom.
struct Indexed {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<QRgb> palette;

    std::uint8_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
};

// An uncompressed device-independent bitmap at 4 or 8 bits per pixel.
void writeBmp(const QString& path, const Indexed& image, int bits);

// A one-image icon file at 4 bits per pixel. `opaque` holds one flag per pixel; the AND mask
// marks the others transparent, and their colour index should be 0 (black).
void writeIco4(const QString& path, const Indexed& image, const std::vector<bool>& opaque);

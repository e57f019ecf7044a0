#include "Pictures.h"

#include <QDir>
#include <QResource>

#include <array>
#include <cstring>

namespace {

const QString pictureDirectory = ":/pixels";

} // namespace

QImage DecodedPicture(const QString& name) {
    const QResource resource(pictureDirectory + "/" + name);
    std::array<quint32, 3> header{};
    if (!resource.isValid() || resource.size() < qint64(sizeof header)) {
        return {};
    }
    std::memcpy(header.data(), resource.data(), sizeof header);
    const auto [width, height, format] = header;
    const uchar* const pixels = resource.data() + sizeof header;
    const bool knownFormat = format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
    if (!knownFormat || resource.size() - qint64(sizeof header) != qint64(width) * height * 4) {
        return {};
    }
    QImage image(pixels, int(width), int(height), QImage::Format(format));
    // Pixels are read as whole words; a copy aligns them should the resource not be.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) {
        image = image.copy();
    }
    return image;
}

QStringList DecodedPictureNames(const QString& prefix) {
    // Compared by hand: a wildcard filter would compile a regular expression at every start.
    QStringList names;
    for (const QString& name : QDir(pictureDirectory).entryList(QDir::Files, QDir::Name)) {
        if (name.startsWith(prefix)) {
            names.push_back(name);
        }
    }
    return names;
}

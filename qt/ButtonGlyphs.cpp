#include "ButtonGlyphs.h"

#include "Pictures.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QPixmap>

namespace {

// Adds the normal and disabled halves of one glyph bitmap to icon, for screens of the given
// device pixel ratio. Returns false when there is no such bitmap.
bool AddGlyphs(QIcon& icon, const QString& picture, qreal ratio) {
    const QImage image = DecodedPicture(picture);
    if (image.isNull()) {
        return false;
    }
    // The colour of the bottom-left pixel stands for transparency.
    const QColor transparent = image.pixelColor(0, image.height() - 1);
    QPixmap glyphs = QPixmap::fromImage(image);
    glyphs.setMask(glyphs.createMaskFromColor(transparent, Qt::MaskInColor));
    const int side = glyphs.height();
    QPixmap normal = glyphs.copy(0, 0, side, side);
    QPixmap disabled = glyphs.copy(side, 0, side, side);
    normal.setDevicePixelRatio(ratio);
    disabled.setDevicePixelRatio(ratio);
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(disabled, QIcon::Disabled);
    return true;
}

} // namespace

QIcon GlyphIcon(const QString& name) {
    QIcon icon;
    if (!AddGlyphs(icon, name + ".pixels", 1)) {
        return {};
    }
    AddGlyphs(icon, name + "@2x.pixels", 2);
    return icon;
}

/*
 * Draws the label of a right-to-left push button that has an icon, and leaves all other drawing to
 * the Fusion base style. The glyph and the caption are first placed as for left to right, then
 * each rectangle is mirrored within the button.
 */
#include "ButtonStyle.h"

#include "WindowLayout.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

ButtonStyle::ButtonStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || button == nullptr || button->icon.isNull() ||
        button->direction != Qt::RightToLeft) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The glyph and the caption, glyphSpacing apart, centred as one group as left to right,
    // and each mirrored in the button.
    const QRect content = button->rect;
    const QSize glyphSize = button->iconSize;
    const int captionWidth = button->fontMetrics.horizontalAdvance(button->text);
    // With content 100 wide from 0, a 16-pixel glyph, spacing 4 and a 40-pixel caption, the group
    // starts at (100 - 60) / 2 = 20. Mirrored, the glyph lands at 64 and the caption at 20.
    const int groupLeft =
        content.x() + (content.width() - glyphSize.width() - glyphSpacing - captionWidth) / 2;
    const QRect glyph(groupLeft, content.y() + (content.height() - glyphSize.height()) / 2,
                      glyphSize.width(), glyphSize.height());
    // QRect::right() is the last column inside the rectangle, hence the + 1.
    const QRect caption(glyph.right() + 1 + glyphSpacing, content.y(), captionWidth,
                        content.height());
    const bool enabled = (button->state & State_Enabled) != 0;
    const QPixmap pixmap = button->icon.pixmap(glyphSize, painter->device()->devicePixelRatio(),
                                               enabled ? QIcon::Normal : QIcon::Disabled);
    painter->drawPixmap(visualRect(Qt::RightToLeft, content, glyph), pixmap);
    drawItemText(painter, visualRect(Qt::RightToLeft, content, caption),
                 Qt::AlignCenter | Qt::TextShowMnemonic, button->palette, enabled, button->text,
                 QPalette::ButtonText);
}

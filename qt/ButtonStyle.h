#pragma once

#include <QProxyStyle>

// The windows' look (Fusion), with a push button's glyph and caption drawn right to left as
// the one centred group they are left to right, mirrored. Qt's styles right-align such a
// caption against the glyph on its left, and the painter of a right-to-left button mirrors
// that alignment once more, which put the caption against the button's left edge, cut.
class ButtonStyle : public QProxyStyle {
public:
    ButtonStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

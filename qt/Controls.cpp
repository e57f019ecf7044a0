#include "Controls.h"

#include "Accessibility.h"
#include "CoreText.h"
#include "LayoutText.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// A caption of a single space says nothing yet; screen readers then read no blank name.
constexpr std::string_view blankCaption = " ";

// A panel with a lowered outer and a raised inner bevel, one pixel each, which no frame
// style of the toolkit draws exactly. The window's colour shows through everywhere else.
class BevelledPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor highlight = palette().color(QPalette::Light);
        DrawBevel(painter, rect(), shadow, highlight);
        DrawBevel(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);
    }

private:
    // The bottom-right colour owns both corners where the two colours meet.
    static void DrawBevel(QPainter& painter, const QRect& r, const QColor& topLeft,
                          const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
};

QWidget* NewLabel(const ControlLayout& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (control.text == blankCaption) {
        MarkCaptionMayBeBlank(label);
    }
    label->setTextFormat(Qt::PlainText);
    label->setText(FromCoreText(LayoutText(control.text)));
    return label;
}

QWidget* NewEdit(const ControlLayout& control, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    if (!control.text.empty()) {
        edit->setText(FromCoreText(LayoutText(control.text)));
    }
    return edit;
}

QWidget* NewGlyphButton(const ControlLayout& control, QWidget* parent) {
    auto* button = new QPushButton(FromCoreText(LayoutText(control.text)), parent);
    // Enter belongs to the window's fields, not to a button that last had the focus.
    button->setAutoDefault(false);
    return button;
}

QWidget* NewDefaultButton(const ControlLayout& control, QWidget* parent) {
    auto* button = new QPushButton(FromCoreText(LayoutText(control.text)), parent);
    // Marked as the default button for its look; its window decides what Enter does.
    button->setDefault(true);
    return button;
}

QWidget* NewStatusBar(const ControlLayout&, QWidget* parent) {
    auto* mainWindow = qobject_cast<QMainWindow*>(parent);
    QStatusBar* bar = mainWindow != nullptr ? mainWindow->statusBar() : new QStatusBar(parent);
    bar->setSizeGripEnabled(true);
    auto* line = new QLabel(bar);
    line->setObjectName("StatusLine");
    MarkCaptionMayBeBlank(line);
    line->setTextFormat(Qt::PlainText);
    line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The only panel stretches over the whole bar, and long texts must not widen the window.
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(line, 1);
    return bar;
}

QWidget* NewPanel(const ControlLayout&, QWidget* parent) {
    return new BevelledPanel(parent);
}

QWidget* NewImage(const ControlLayout&, QWidget* parent) {
    // The picture is drawn at its own size from the top-left corner; the image's bounds cut
    // off what does not fit.
    auto* image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

QWidget* NewMemo(const ControlLayout& control, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    memo->document()->setDocumentMargin(2);
    memo->setPlainText(FromCoreText(LayoutText(control.text)));
    memo->setReadOnly(true);
    // A caret and keyboard selection, as in any read-only text box, but no editing.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return memo;
}

struct ControlClass {
    ControlKind kind;
    QWidget* (*create)(const ControlLayout& control, QWidget* parent);
};

constexpr ControlClass controlClasses[] = {
    {ControlKind::Label, NewLabel},
    {ControlKind::Edit, NewEdit},
    {ControlKind::GlyphButton, NewGlyphButton},
    {ControlKind::DefaultButton, NewDefaultButton},
    {ControlKind::StatusBar, NewStatusBar},
    {ControlKind::Panel, NewPanel},
    {ControlKind::Image, NewImage},
    {ControlKind::Memo, NewMemo},
};

} // namespace

QWidget* CreateControlWindow(const ControlLayout& control, QWidget* parent) {
    for (const ControlClass& entry : controlClasses) {
        if (entry.kind == control.kind) {
            return entry.create(control, parent);
        }
    }
    return NewLabel(control, parent);
}

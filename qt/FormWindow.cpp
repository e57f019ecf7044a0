#include "FormWindow.h"

#include "Controls.h"
#include "CoreText.h"
#include "Fonts.h"
#include "LayoutScale.h"
#include "LayoutText.h"
#include "RoomForCaptions.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Qt's widgets are placed in pixels at the layout's own 96 pixels per inch (layoutDpi) and
// scaled by Qt itself.

bool ShowsNothing(const QLabel* caption) {
    return caption->text().trimmed().isEmpty();
}

// The width a line edit needs to show the whole of its text, as the line edit decides when to
// scroll it: the text, a pixel for the caret after it, the line edit's own margin either side,
// its text margins and what its style keeps for the frame.
int FieldWidthFor(const QLineEdit* field) {
    // QLineEdit's horizontal margin, which it does not expose.
    constexpr int lineEditMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    const int chrome =
        field->width() - contents.width() + margins.left() + margins.right() + 2 * lineEditMargin;
    return qRound(QFontMetricsF(field->font()).horizontalAdvance(field->text())) + 1 + chrome;
}

QColor ColourOf(unsigned rgb) {
    return {int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF};
}

} // namespace

// Until the window is first shown, when it hands the event on to its form and goes.
class FormWindow::FirstShowing : public QObject {
public:
    FirstShowing(QWidget* window, FormWindow& shownForm) : QObject(window), form(shownForm) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            form.FirstShown();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FormWindow& form;
};

FormWindow::FormWindow(const WindowLayout& windowLayout) : layout(windowLayout) {}

FormWindow::~FormWindow() = default;

void FormWindow::Create(QWidget* form, ControlsMade when) {
    window = form;
    new FirstShowing(window, *this);
    if (when == ControlsMade::WithWindow) {
        MakeControls();
    }
}

void FormWindow::MakeControls() {
    if (!controls.empty()) {
        return;
    }
    window->setWindowTitle(FromCoreText(LayoutText(layout.caption)));
    if (!layout.hint.empty()) {
        window->setToolTip(FromCoreText(LayoutText(layout.hint)));
    }
    QWidget* client = window;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        client = new QWidget(mainWindow);
        mainWindow->setCentralWidget(client);
    }

    for (const ControlLayout& control : layout.controls) {
        QWidget* widget = CreateControlWindow(control, ParentOf(control, client));
        widget->setObjectName(FromCoreText(control.name));
        if (!control.accessibleName.empty()) {
            widget->setAccessibleName(FromCoreText(LayoutText(control.accessibleName)));
        }
        if (!control.hint.empty()) {
            AddHint(widget, FromCoreText(LayoutText(control.hint)));
        } else if (!control.description.empty()) {
            widget->setAccessibleDescription(FromCoreText(LayoutText(control.description)));
        }
        if (control.font != nullptr && control.font->rgb != windowTextColour) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, ColourOf(control.font->rgb));
            widget->setPalette(palette);
        }
        // Assistive technology then reads each field as labelled by its caption.
        if (control.kind == ControlKind::Edit && !controls.empty()) {
            if (auto* caption = qobject_cast<QLabel*>(controls.back())) {
                caption->setBuddy(widget);
            }
        }
        controls.push_back(widget);
    }

    QWidget* previous = nullptr;
    QWidget* first = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (layout.controls[i].tabOrder == noTabStop) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, controls[i]);
        } else {
            first = controls[i];
        }
        previous = controls[i];
    }

    LayOut();
    // A screen-centred window is placed by its window when it is first shown.
    if (layout.placement == Placement::AsLaidOut) {
        window->move(layout.left, layout.top);
    }
    if (first != nullptr) {
        first->setFocus();
    }
    ControlsMadeNow();
}

int FormWindow::NeededWidth(std::size_t index) const {
    const ControlKind kind = layout.controls[index].kind;
    QWidget* control = controls[index];
    if (kind == ControlKind::Label) {
        const auto* caption = static_cast<QLabel*>(control);
        if (ShowsNothing(caption)) {
            return 0;
        }
        // Up to the end of its ink.
        const QRect ink = caption->fontMetrics().tightBoundingRect(caption->text());
        return std::max(0, ink.x() + ink.width());
    }
    if (kind == ControlKind::Edit) {
        // Room is made for the texts the program writes; what the user is typing scrolls, as
        // in any line edit, until the program writes the field again.
        const auto* field = static_cast<QLineEdit*>(control);
        return field->isModified() ? 0 : FieldWidthFor(field);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return ButtonWidthFor(kind, button->fontMetrics().horizontalAdvance(button->text()),
                              layoutDpi);
    }
    return 0;
}

void FormWindow::LayOut() {
    std::vector<int> needs;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        needs.push_back(NeededWidth(i));
    }
    RoomyLayout roomy = RoomForCaptions(layout, needs);
    QSize windowSize(roomy.clientWidth, roomy.clientHeight);
    if (layout.resizable && shown) {
        windowSize = windowSize.expandedTo(window->size());
        // Right to left, the controls keep to the right edge of a window that stays wider.
        roomy.clientWidth = windowSize.width();
    }
    // Qt mirrors what its widgets draw in a right-to-left window, but not where they stand.
    const LayoutDirection direction = window->layoutDirection() == Qt::RightToLeft
                                          ? LayoutDirection::RightToLeft
                                          : LayoutDirection::LeftToRight;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlPlace& place = roomy.places[i];
        if (layout.controls[i].kind == ControlKind::StatusBar) {
            // Docked to the bottom edge by its window, at the laid-out height.
            controls[i]->setFixedHeight(place.height);
            continue;
        }
        // A caption as wide and high as its whole text, mirrored by its ink: the blank its
        // text may end in runs into the room it leaves. One that shows nothing keeps its
        // laid-out size until its first text.
        const ControlLayout& laidOut = layout.controls[i];
        const bool caption = laidOut.kind == ControlKind::Label;
        QSize size(place.width, place.height);
        if (caption) {
            size = ShowsNothing(static_cast<QLabel*>(controls[i]))
                       ? QSize(laidOut.width, laidOut.height)
                       : controls[i]->sizeHint();
        }
        const int left = DirectedLeft(direction, ContainerWidth(layout, roomy, i), place.left,
                                      caption ? place.width : size.width());
        controls[i]->setGeometry(QRect({left, place.top}, size));
    }
    if (layout.resizable) {
        window->resize(windowSize);
    } else {
        window->setFixedSize(roomy.clientWidth, roomy.clientHeight);
    }
}

QWidget* FormWindow::ControlWindow(std::string_view name) const {
    const std::optional<std::size_t> index = ControlIndex(layout, name);
    return index && *index < controls.size() ? controls[*index] : nullptr;
}

void FormWindow::AddHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
}

QWidget* FormWindow::ParentOf(const ControlLayout& control, QWidget* client) const {
    if (control.kind == ControlKind::StatusBar) {
        return window;
    }
    if (control.parent.empty()) {
        return client;
    }
    QWidget* parent = ControlWindow(control.parent);
    return parent != nullptr ? parent : client;
}

void FormWindow::SetCaption(QLabel* caption, const QString& text) const {
    caption->setText(text);
    const auto found = std::find(controls.begin(), controls.end(), caption);
    if (found != controls.end() && !ShowsNothing(caption)) {
        GiveOwnFont(std::size_t(found - controls.begin()));
    }
    const int rightEdge = caption->geometry().right();
    caption->adjustSize();
    if (caption->isRightToLeft()) {
        caption->move(rightEdge + 1 - caption->width(), caption->y());
    }
}

void FormWindow::MakeRoomFor(QWidget* field) {
    const auto found = std::find(controls.begin(), controls.end(), field);
    if (found == controls.end()) {
        return;
    }
    const std::size_t index = std::size_t(found - controls.begin());
    const int need = NeededWidth(index);
    if (need > field->width() ||
        (field->width() > layout.controls[index].width && need < field->width())) {
        LayOut();
    }
}

void FormWindow::SetControlFonts() const {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto* caption = qobject_cast<QLabel*>(controls[i]);
        if (caption == nullptr || !ShowsNothing(caption)) {
            GiveOwnFont(i);
        }
    }
}

void FormWindow::GiveOwnFont(std::size_t index) const {
    const FontLayout* font = layout.controls[index].font;
    QWidget* control = controls[index];
    if (font != nullptr && !control->testAttribute(Qt::WA_SetFont)) {
        control->setFont(LayoutFont(*font));
    }
}

void FormWindow::FirstShown() {
    MakeControls();
    SetControlFonts();
    // The captions measured again in their own fonts, and in the texts their window gave
    // them.
    LayOut();
    shown = true;
}

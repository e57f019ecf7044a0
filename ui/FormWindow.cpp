/*
 * Fills a window with the controls its WindowLayout lists, then sets tab order, size, position and
 * first focus. The controls vector runs parallel to layout.controls, and lookup, tab order and
 * fonts all rely on equal indexes. Laid-out fonts wait until the window is first shown: the object
 * watches the window as an event filter, applies them at that moment and stops watching.
 */
#include "FormWindow.h"

#include "Controls.h"
#include "CoreText.h"
#include "Fonts.h"
#include "LayoutText.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QString>

namespace {

// Splits a 0xRRGGBB value into its channels: 0x336699 gives 0x33, 0x66 and 0x99, that is 51, 102
// and 153.
QColor ColourOf(unsigned rgb) {
    return {int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF};
}

} // namespace

// Becomes a child of the form, so Qt deletes it together with the window it serves.
FormWindow::FormWindow(QWidget* form, const WindowLayout& windowLayout)
    : QObject(form), window(form), layout(windowLayout) {
    window->setWindowTitle(FromCoreText(LayoutText(layout.caption)));
    if (!layout.hint.empty()) {
        window->setToolTip(FromCoreText(LayoutText(layout.hint)));
    }
    // A QMainWindow shows its content through a central widget; other windows hold the controls
    // directly.
    QWidget* client = window;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        client = new QWidget(mainWindow);
        mainWindow->setCentralWidget(client);
    }

    for (const ControlLayout& control : layout.controls) {
        // ParentOf searches the controls created so far, so the layout must list a parent before
        // its children.
        QWidget* widget = CreateControlWindow(control, ParentOf(control, client));
        widget->setObjectName(FromCoreText(control.name));
        if (!control.accessibleName.empty()) {
            widget->setAccessibleName(FromCoreText(LayoutText(control.accessibleName)));
        }
        // A hint also serves as the accessible description, so a separate description counts only
        // where there is no hint.
        if (!control.hint.empty()) {
            AddHint(widget, FromCoreText(LayoutText(control.hint)));
        } else if (!control.description.empty()) {
            widget->setAccessibleDescription(FromCoreText(LayoutText(control.description)));
        }
        // Controls in the default colour get no palette of their own and keep following the
        // inherited one.
        if (control.font != nullptr && control.font->rgb != windowTextColour) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, ColourOf(control.font->rgb));
            widget->setPalette(palette);
        }
        switch (control.kind) {
        case ControlKind::StatusBar:
            // Docked to the bottom edge by its window, at the laid-out height.
            widget->setFixedHeight(control.height);
            break;
        case ControlKind::Label:
            // A label takes its size from its text; the laid-out width and height are not used.
            widget->move(control.left, control.top);
            widget->adjustSize();
            break;
        default:
            widget->setGeometry(control.left, control.top, control.width, control.height);
            break;
        }
        // Assistive technology then reads each field as labelled by its caption.
        if (control.kind == ControlKind::Edit && !controls.empty()) {
            // The new widget is not in the list yet, so back() is the control listed just before
            // it. A field gets a caption only if that one is a label.
            if (auto* caption = qobject_cast<QLabel*>(controls.back())) {
                caption->setBuddy(widget);
            }
        }
        // No control may be skipped here, or the indexes would no longer match layout.controls.
        controls.push_back(widget);
    }

    QWidget* previous = nullptr;
    QWidget* first = nullptr;
    // Links each stop to the one before it and remembers the first, which receives the focus
    // below.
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

    if (layout.resizable) {
        window->resize(layout.clientWidth, layout.clientHeight);
    } else {
        window->setFixedSize(layout.clientWidth, layout.clientHeight);
    }
    // A screen-centred window is placed by its window when it is first shown.
    if (layout.placement == Placement::AsLaidOut) {
        window->move(layout.left, layout.top);
    }
    if (first != nullptr) {
        first->setFocus();
    }
    window->installEventFilter(this);
}

// The first match wins, and an unknown name gives null. During construction this finds just the
// controls already created.
QWidget* FormWindow::ControlWindow(std::string_view name) const {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (layout.controls[i].name == name) {
            return controls[i];
        }
    }
    return nullptr;
}

void FormWindow::AddHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
}

// The status bar belongs to the window itself, whatever parent the layout names. An empty or
// unknown parent name leads to client.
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

// Labels are measured again because a new font changes the room their text needs; other controls
// keep their laid-out rectangles.
void FormWindow::SetControlFonts() const {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout& control = layout.controls[i];
        if (control.font == nullptr) {
            continue;
        }
        controls[i]->setFont(LayoutFont(*control.font));
        if (control.kind == ControlKind::Label) {
            controls[i]->adjustSize();
        }
    }
}

// Runs before the window handles its first Show event. Removing the filter first makes this happen
// once, so later showings leave the fonts alone. The event itself is passed on.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window && event->type() == QEvent::Show) {
        window->removeEventFilter(this);
        SetControlFonts();
    }
    return QObject::eventFilter(watched, event);
}

#include "Platform.h"

#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace {

constexpr qsizetype formatLimit = 4096;

std::size_t beeps = 0;

} // namespace

QString ApplicationTitle() {
    return QGuiApplication::applicationDisplayName();
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

void ShowErrorBox(const QString& message) {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    {
        QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message + ".", QMessageBox::Ok,
                        previouslyActive);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    // Not every window system hands activation back when a modal box closes; asking once
    // the box's own deactivation has gone through brings the window back in any case.
    if (previouslyActive != nullptr) {
        QTimer::singleShot(0, previouslyActive, [previouslyActive] {
            if (previouslyActive->isVisible()) {
                previouslyActive->activateWindow();
            }
        });
    }
}

void Beep() {
    ++beeps;
    QApplication::beep();
}

std::size_t BeepCount() {
    return beeps;
}

QString FormatText(const QString& format, const QString& argument) {
    const qsizetype at = format.indexOf(QLatin1String("%s"));
    QString result = at < 0 ? format : QString(format).replace(at, 2, argument);
    if (result.size() > formatLimit) {
        throw EFormatTooLong();
    }
    return result;
}

ExitEvents::ExitEvents(QObject* parent) : QObject(parent) {}

void ExitEvents::OnExit(QWidget* control, std::function<void()> handler) {
    handlers[control] = std::move(handler);
    control->installEventFilter(this);
}

bool ExitEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) {
        return false;
    }
    // Qt names the control that receives the focus before it tells the one that loses it,
    // and before the receiver selects its text for a Tab: so the handler runs first, as
    // if the focus had not moved yet, and what it writes is selected afterwards.
    auto* control = static_cast<QWidget*>(watched);
    const QWidget* receiver = QApplication::focusWidget();
    if (receiver == nullptr || receiver == control || receiver->window() != control->window()) {
        return false;
    }
    const auto exit = handlers.find(control);
    if (exit != handlers.end()) {
        RunHandler(exit->second);
    }
    return false;
}

namespace {

// Adds the normal and disabled halves of one glyph bitmap to icon, for screens of the given
// device pixel ratio. Returns false when there is no such bitmap.
bool AddGlyphs(QIcon& icon, const QString& resource, qreal ratio) {
    const QPixmap bitmap(resource);
    if (bitmap.isNull()) {
        return false;
    }
    const QColor transparent = bitmap.toImage().pixelColor(0, bitmap.height() - 1);
    QPixmap glyphs = bitmap;
    glyphs.setMask(bitmap.createMaskFromColor(transparent, Qt::MaskInColor));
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

QIcon GlyphIcon(const QString& resource) {
    QIcon icon;
    if (!AddGlyphs(icon, resource, 1)) {
        return {};
    }
    const qsizetype dot = resource.lastIndexOf('.');
    const QString doubleResource =
        dot < 0 ? resource + "@2x" : resource.left(dot) + "@2x" + resource.mid(dot);
    AddGlyphs(icon, doubleResource, 2);
    return icon;
}

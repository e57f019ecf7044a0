#include "Platform.h"

#include "DecodedPicture.h"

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

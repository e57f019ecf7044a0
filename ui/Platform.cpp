#include "Platform.h"

#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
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
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message + ".", QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName("ErrorBox");
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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

ExitEvents::ExitEvents(QWidget* exitWindow) : QObject(exitWindow), window(exitWindow) {
    connect(qApp, &QApplication::focusChanged, this, &ExitEvents::FocusChanged);
}

void ExitEvents::OnExit(QWidget* control, std::function<void()> handler) {
    handlers.push_back({control, std::move(handler)});
}

void ExitEvents::FocusChanged(QWidget* previous, QWidget* current) {
    if (previous == nullptr || current == nullptr || previous == current ||
        current->window() != window) {
        return;
    }
    for (const ExitHandler& exit : handlers) {
        if (exit.control == previous) {
            RunHandler(exit.handler);
            return;
        }
    }
}

QIcon GlyphIcon(const QString& resource) {
    const QPixmap bitmap(resource);
    if (bitmap.isNull()) {
        return {};
    }
    const QColor transparent = bitmap.toImage().pixelColor(0, bitmap.height() - 1);
    QPixmap glyphs = bitmap;
    glyphs.setMask(bitmap.createMaskFromColor(transparent, Qt::MaskInColor));
    const int side = glyphs.height();
    QIcon icon;
    icon.addPixmap(glyphs.copy(0, 0, side, side), QIcon::Normal);
    icon.addPixmap(glyphs.copy(side, 0, side, side), QIcon::Disabled);
    return icon;
}

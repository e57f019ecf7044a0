#include "Application.h"

#include "LocaleCurrencySettings.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStyleFactory>

#include <cmath>

namespace {

// One of the window icon's images as the build decoded it (res/IconPixels.cpp): square, in
// ARGB32 words, stored uncompressed. The pixmap shares the resource's memory, and the window
// system takes ARGB32 as it is, so nothing is decoded, converted or copied here.
QPixmap DecodedIconImage(const QString& name) {
    const QResource resource(":/icon-pixels/" + name);
    const int side = int(std::lround(std::sqrt(resource.size() / 4.0)));
    QImage image(resource.data(), side, side, QImage::Format_ARGB32);
    // Pixels are read as whole words; a copy aligns them should the resource not be.
    if (reinterpret_cast<quintptr>(resource.data()) % alignof(quint32) != 0) {
        image = image.copy();
    }
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

QIcon ApplicationIcon() {
    // The 16-colour MAINICON is the 32-pixel image; the theme's renderings of the same
    // dollar sign serve every other size, so title bars and task bars stay sharp at any
    // scale without stretching one bitmap.
    QIcon icon(DecodedIconImage("MAINICON.argb"));
    for (int size : {16, 22, 24, 48, 64, 128, 256}) {
        icon.addPixmap(DecodedIconImage(QString("%1.argb").arg(size)));
    }
    return icon;
}

} // namespace

void ReadCurrencySettingsAtStartUp() {
    ReadCurrencySettings();
}

void SetUpApplication() {
    // The icons and pictures are compiled into a static library; nothing else would pull
    // their registration into the program.
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(icon_pixels);
    QApplication::setApplicationName("Paytrove");
    QApplication::setApplicationDisplayName("Paytrove");
    QApplication::setApplicationVersion("1.0");
    QApplication::setWindowIcon(ApplicationIcon());
    // Desktops match the windows to the installed desktop entry, and so to its name and icon.
    QGuiApplication::setDesktopFileName("org.paytrove.Paytrove");
    // One look on every desktop, so the laid-out pixel positions hold everywhere.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Liberation Sans, 11 pixels high and narrowed to 96 %, stands in for the classic
    // 8-point dialog font: its captions then take the widths the windows were laid out for.
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    font.setStretch(96);
    QApplication::setFont(font);
}

void CreateForms() {
    MainForm = new TMainForm;
    AboutBox = new TAboutBox;
}

void RunEventLoop() {
    MainForm->show();
    QApplication::exec();
    delete AboutBox;
    delete MainForm;
}

#include "Application.h"

#include "LocaleCurrencySettings.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

namespace {

QIcon ApplicationIcon() {
    // The 16-colour MAINICON is the 32-pixel image; the theme's renderings of the same
    // dollar sign serve every other size, so title bars and task bars stay sharp at any
    // scale without stretching one bitmap.
    QIcon icon(":/MAINICON.ico");
    for (int size : {16, 22, 24, 48, 64, 128, 256}) {
        icon.addFile(QString(":/icons/hicolor/%1x%1/apps/org.paytrove.Paytrove.png").arg(size),
                     QSize(size, size));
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

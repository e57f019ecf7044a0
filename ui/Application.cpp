#include "Application.h"

#include "LocaleCurrencySettings.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

void ReadCurrencySettingsAtStartUp() {
    ReadCurrencySettings();
}

void SetUpApplication() {
    QApplication::setApplicationName("Paytrove");
    QApplication::setApplicationDisplayName("Paytrove");
    QApplication::setApplicationVersion("1.0");
    QApplication::setWindowIcon(QIcon(":/MAINICON.ico"));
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

#include "Application.h"

#include "LocaleCurrencySettings.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

void ReadCurrencySettingsAtStartUp() { ReadCurrencySettings(); }

void SetUpApplication() { QApplication::setApplicationDisplayName("Paytrove"); }

void CreateForms() {
    MainForm = new TMainForm;
    AboutBox = new TAboutBox;
}

void RunEventLoop() {
    MainForm->show();
    QApplication::exec();
}

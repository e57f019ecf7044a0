#include "LocaleCurrencySettings.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The environment's locale decides how every amount is written, from the first one on.
    ReadCurrencySettings();
    QApplication application(argc, argv);
    SetUpApplication();
    CreateForms();
    RunEventLoop();
    return 0;
}

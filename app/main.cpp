#include "Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ReadCurrencySettingsAtStartUp();
    QApplication application(argc, argv);
    SetUpApplication();
    CreateForms();
    RunEventLoop();
    return 0;
}

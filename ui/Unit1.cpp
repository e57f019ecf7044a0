/*
 * Builds the main window with its title; the global pointer starts null.
 */
#include "Unit1.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Paytrove"); }
void ResetCalculatorState() {}

#pragma once

#include <QMainWindow>

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
};

extern TMainForm* MainForm;

// Puts the calculator state back as it is at process start (for tests that restart the
// windows).
void ResetCalculatorState();

#pragma once

#include "Calculator.h"
#include "CalculatorWindow.h"
#include "ErrorBoxWatcher.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

class QWidget;

// What the calculator window shows and holds at one moment.
struct CalculatorSnapshot {
    std::array<QString, periodCount> periods; // Hrly, Dly, Wkly, Mnthly, Yrly
    QString tax;
    QString status;
    QString flag;
    Calculator calculator;
    QWidget* focus = nullptr; // the control that has the calculator window's focus
    std::size_t beeps = 0;
};

CalculatorSnapshot TakeSnapshot();

struct StepVerdict {
    QString way;          // the way the step took through the handlers
    QStringList problems; // one line for each thing that is wrong
};

// Judges one step of a monkey run from what the calculator window showed and held before
// and after it and the boxes that opened in between. The focus tells which exit handler ran,
// if any; what that handler must have left behind is what the same operation gives on a
// copy of the calculator the window held before. The fixed texts are checked on their own.
StepVerdict CheckStep(const CalculatorSnapshot& before, const CalculatorSnapshot& after,
                      const std::vector<SeenBox>& boxes);

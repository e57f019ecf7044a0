#pragma once

#include "ErrorBoxWatcher.h"
#include "PeriodConversion.h"
#include "Unit1.h"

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
    CalculatorState calculator;
    QWidget* focus = nullptr; // the control that has the calculator window's focus
    std::size_t beeps = 0;
};

CalculatorSnapshot TakeSnapshot();

struct StepVerdict {
    QString way;          // the way the step took through the handlers
    QStringList problems; // one line for each thing that is wrong
};

// Judges one step of a monkey run from what the calculator held before and after it and
// the boxes that opened in between. The focus tells which exit handler ran, if any; what
// that handler must have left behind follows from the entry syntax, the period
// conversion, the currency text and the net income of the calculator's core.
StepVerdict CheckStep(const CalculatorSnapshot& before, const CalculatorSnapshot& after,
                      const std::vector<SeenBox>& boxes);

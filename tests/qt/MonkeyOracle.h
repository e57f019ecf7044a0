#pragma once

#include "ErrorBoxWatcher.h"
#include "MonkeyJudge.h"

#include <QString>
#include <QStringList>

#include <vector>

// The monkey core's judge (MonkeyJudge.h) over the Qt calculator window.

// What the calculator window shows and holds at one moment.
using CalculatorSnapshot = monkey::CalculatorView;

CalculatorSnapshot TakeSnapshot();

struct StepVerdict {
    QString way;          // the way the step took through the handlers
    QStringList problems; // one line for each thing that is wrong
};

// Judges one step of a monkey run from what the calculator window showed and held before
// and after it and the boxes that opened in between.
StepVerdict CheckStep(const CalculatorSnapshot& before, const CalculatorSnapshot& after,
                      const std::vector<SeenBox>& boxes);

#pragma once

#include "PayPeriods.h"

#include <string_view>

// What a calculator window does with the pieces of an outcome, one line each in a front end.
// All texts are UTF-8.
class OutcomeView {
public:
    virtual void SetPeriodText(Period period, std::string_view text) = 0;
    // The gross/net label, Flag.
    virtual void SetGrossNetLabel(std::string_view caption) = 0;
    virtual void SetStatusLine(std::string_view text) = 0;
    virtual void Beep() = 0;
    // Speaks the message through assistive technology; never called with an empty one.
    virtual void Announce(std::string_view message) = 0;
    // Hands the error over for the error box, which opens once the handler that met it has
    // returned.
    virtual void ShowError(std::string_view message) = 0;

protected:
    ~OutcomeView() = default;
};

#pragma once

#include "Calculator.h"

#include <string>

// The one short message that tells someone who cannot see the window what an operation
// showed: the gross/net label with the five amounts where it wrote them ("Gross Income:
// hourly $10.00, daily $80.00, ..."), then the status line where it has something to read
// ("Salary data isn't valid."). Empty where the operation showed nothing to read, as when a
// rejected period entry only blanks the status line, or when its error goes to the error
// box. UTF-8.
std::string Announcement(const Outcome& outcome);

#pragma once

#include "MessageBoxContents.h"

#include <windows.h>

#include <vector>

// Reads each message box of the GUI thread once it is set up and presses its OK button, as a
// person would: a box runs its own message loop, which would otherwise wait for ever.
class ErrorBoxCloser {
public:
    ErrorBoxCloser();
    ~ErrorBoxCloser();

    // The boxes seen and closed since the last call.
    std::vector<MessageBoxContents> Take();

private:
    HHOOK hook = nullptr;
};

#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What one message box showed.
struct SeenBox {
    std::wstring title;
    std::wstring text;
    bool errorIcon = false;
    int buttons = 0;
};

// Reads each message box of the GUI thread as it becomes active and presses its OK button,
// as a person would: a box runs its own message loop, which would otherwise wait for ever.
class ErrorBoxCloser {
public:
    ErrorBoxCloser();
    ~ErrorBoxCloser();

    // The boxes seen and closed since the last call.
    std::vector<SeenBox> Take();

private:
    HHOOK hook = nullptr;
};

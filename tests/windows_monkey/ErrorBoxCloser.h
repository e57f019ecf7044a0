#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What one message box showed.
struct SeenBox {
    std::wstring title;
    std::wstring text;
    bool errorIcon = false;
    int buttons = 0;
};

// Watches, from a thread of its own, for the message boxes of this program: a box runs its
// own message loop on the GUI thread, which waits in it until someone presses OK. This
// reads each box as it opens and presses its OK button, as a person would.
class ErrorBoxCloser {
public:
    ErrorBoxCloser();
    ~ErrorBoxCloser();

    // The boxes seen and closed since the last call.
    std::vector<SeenBox> Take();

private:
    void Watch();

    std::atomic<bool> stop{false};
    std::mutex lock;
    std::vector<SeenBox> seen;
    std::thread watcher;
};

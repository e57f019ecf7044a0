#pragma once

#include "MessageBoxContents.h"

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What an error box showed, and what it found while it was open.
struct SeenBox : MessageBoxContents {
    bool calculatorDisabled = false;
    bool aboutBoxDisabled = false;
};

// Watches, on a thread of its own, for the message boxes the GUI thread opens while the
// watcher lives, notes what each shows and closes it by pressing Enter, as a person would.
class ErrorBoxWatcher {
public:
    ErrorBoxWatcher();
    ~ErrorBoxWatcher();
    ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
    ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;

    std::vector<SeenBox> Seen();
    // The boxes seen since the last call, oldest first.
    std::vector<SeenBox> TakeSeen();

private:
    void Watch();

    DWORD guiThread;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::vector<SeenBox> seen;
    std::thread watcher;
};

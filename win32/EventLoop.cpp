/*
 * Pumps the thread's messages, with hints and dialog keys served before normal dispatch.
 */
#include "EventLoop.h"

#include "DialogKeys.h"
#include "Hints.h"

void DispatchOne(MSG& msg) {
    RelayToHints(msg);
    if (HandleDialogKey(msg)) {
        return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

int DispatchUntilQuit() {
    MSG msg;
    // Compared with 0 because GetMessageW returns -1 on failure, which a plain truth test would
    // take for a message.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        DispatchOne(msg);
    }
    return int(msg.wParam);
}

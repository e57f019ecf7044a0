#pragma once

#include <windows.h>

// One message taken from the queue: shown to the window's hints if it is the pointer's, then
// the dialog keys of the window it is for, or else translated into characters and dispatched
// to its window.
void DispatchOne(MSG& msg);

// Takes and dispatches messages until a quit request, and returns its exit code.
int DispatchUntilQuit();

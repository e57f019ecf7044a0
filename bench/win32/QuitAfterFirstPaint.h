#pragma once

#include <windows.h>

// Ends the program once the window and every control in it have been painted for the first
// time: writes "painted" as one line on standard output, for the start-up measurement that
// times the line's arrival, and posts the quit request that ends the event loop.
void QuitAfterFirstPaint(HWND window);

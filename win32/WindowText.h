#pragma once

#include <windows.h>

#include <string>

// The text a window or control shows.
std::wstring WindowText(HWND window);

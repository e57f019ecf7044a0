#pragma once

#include <functional>

// The whole program, as main runs it: reads the currency settings, answers a command line
// that asks for text, or else sets up the application, creates the windows and runs the
// event loop until the calculator window is closed. onceWindowsCreated, when given, runs
// after the windows exist and before the event loop first shows them. Returns the exit
// status.
int RunProgram(int argc, char* argv[], const std::function<void()>& onceWindowsCreated = {});

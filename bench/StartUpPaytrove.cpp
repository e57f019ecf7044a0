// Paytrove's start-up, as the program runs it, ending right after the calculator window's
// first paint.
#include "CalculatorWindow.h"
#include "Program.h"
#include "QuitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv, [] { QuitAfterFirstPaint(MainForm); });
}

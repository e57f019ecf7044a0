/*
 * Rings the system's default beep and counts the calls, whatever MessageBeep returns.
 */
#include "Bell.h"

#include <windows.h>

namespace {
int rung = 0;
}

void Beep() {
    MessageBeep(0);
    ++rung;
}

int BeepsRung() {
    return rung;
}

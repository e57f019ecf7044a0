#pragma once

// The system's default beep, MessageBeep(0). Counted, so that the window tests can hear it.
void Beep();

// How often Beep has rung since the program started.
int BeepsRung();

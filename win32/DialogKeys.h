#pragma once

#include <windows.h>

// The keys that move about a window rather than type: Tab and Shift+Tab go round the
// controls in tab order; Enter without Shift, Ctrl or Alt presses the button that has the
// focus, or else the window's default button (its OK button), and does nothing in a window
// without one; Enter with them does nothing. Returns whether msg was such a key and has been
// handled; any other message is left for translation and dispatch.
bool HandleDialogKey(MSG& msg);

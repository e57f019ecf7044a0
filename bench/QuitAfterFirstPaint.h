#pragma once

class QWidget;

// Ends the event loop as soon as the given window has been painted for the first time: the
// quit is queued behind the paint, so the whole window is drawn and handed to the display
// before the loop returns. Start-up measurements end here, at what a person first sees.
void QuitAfterFirstPaint(QWidget* window);

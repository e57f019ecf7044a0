#pragma once

// The standard error box, which reports every error that escapes a handler.

#include <QString>

#include <functional>

// The name of the running program: the caption of its error boxes.
QString ApplicationTitle();

// Runs an event handler. An error that escapes it goes to the error box and no further, so
// it never unwinds through Qt's event loop; what the handler changed stays.
void RunHandler(const std::function<void()>& handler);

// The standard error box: the application title as caption, the error icon, the message as
// ErrorText words it and one OK button. It opens from the event loop once the event being
// handled has returned, one box after another for several errors, and blocks the program's
// windows until dismissed; then the window that was active is active again.
void ShowErrorBox(const QString& message);

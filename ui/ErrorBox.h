#pragma once

// The standard error box, which reports every error that escapes a handler.

#include <QString>

#include <functional>

// The name of the running program: the caption of its error boxes.
QString ApplicationTitle();

// Runs an event handler. An error that escapes it is shown in the error box and goes no
// further, so it never unwinds through Qt's event loop; what the handler changed stays.
void RunHandler(const std::function<void()>& handler);

// The standard error box: the application title as caption, the error icon, the message as
// ErrorText words it and one OK button. Blocks the program's windows until dismissed.
void ShowErrorBox(const QString& message);

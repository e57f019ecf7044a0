#pragma once

#include <windows.h>

#include <exception>
#include <string_view>

// The standard error box, which reports every error that escapes a handler.

// Windows' standard message box for an error: the program's name as its caption, the error
// icon, the message as ErrorText words it, one OK button. It opens from the message loop once
// the message being handled has returned, one box after another for several errors, and
// disables every window of the program until dismissed; then the window that was active is
// active again.
void ShowErrorBox(std::wstring_view message);

// The box for an error that escaped a handler.
void ShowErrorBox(const std::exception& error);

// Runs what a window procedure does with a message, and returns its result. An error that
// escapes goes to the error box and no further, so it never unwinds through Windows' own code;
// what the handler changed stays, and the message counts as handled.
template <class Handler> LRESULT RunHandler(Handler&& handler) noexcept {
    try {
        return handler();
    } catch (const std::exception& error) {
        ShowErrorBox(error);
        return 0;
    }
}

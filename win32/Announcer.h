#pragma once

#include <windows.h>

#include <string_view>

// Speaks short messages through screen readers without showing anything: one UI Automation
// notification from the window per message. UiaRaiseNotificationEvent exists from Windows 10
// version 1709 on and is looked up when the program runs, so that the program still starts
// and works where it is missing; there the messages go nowhere. They also go nowhere while
// UI Automation says no client listens.
class Announcer {
public:
    // What carries a message from a window to screen readers.
    using Voice = void (*)(HWND window, std::wstring_view message);

    explicit Announcer(HWND window);

    // Whether anyone would hear a message.
    using Listening = bool (*)();

    // Nothing for an empty message or while nobody listens; the same message twice is
    // spoken twice.
    void Announce(std::wstring_view message) const;

    // The voice every announcer speaks with: the UI Automation notification, or the window
    // tests' own listener in its place.
    static Voice voice;
    // Asked before each message: UI Automation's own answer, or the window tests'.
    static Listening listening;

private:
    HWND window;
};

// Whether UI Automation has clients listening for events: false where the system cannot
// say.
bool UiaClientsListening();

// Raises one UI Automation notification from the window, or does nothing where the system
// has no such notifications.
void RaiseNotification(HWND window, std::wstring_view message);

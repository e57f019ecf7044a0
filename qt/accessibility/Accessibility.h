#pragma once

class QAccessibleInterface;
class QLabel;
class QObject;
class QString;

// Puts the program's own accessible interfaces in front of Qt's: the edit boxes answer every
// text query at once (see AccessibleLineEdit), the calculator window is a window whose
// description is not its hint, the about window is a dialog, an Announcer is a notification,
// and labels marked below never give a blank name. Also makes a line edit entered by Tab
// report its focus before its selection, and only once, so that screen readers speak it, and
// makes the line edits' word keys step over the words they report (see WordSteps).
// Called once the application object exists, before any window is made.
void InstallAccessibleInterfaces();

// The factory that InstallAccessibleInterfaces installs: the interface for an object seen
// as an instance of className, or nullptr where Qt's own serves.
QAccessibleInterface* PaytroveAccessibleInterface(const QString& className, QObject* object);

// For a label whose caption is a single space while it has nothing to say (the gross/net
// label, the status line): its accessible name is then empty instead of a blank. Call it
// before the label gets its first caption.
void MarkCaptionMayBeBlank(QLabel* label);

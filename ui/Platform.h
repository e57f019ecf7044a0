#pragma once

// The few services the windows expect from the desktop, built once on Qt: exit events,
// the error box that reports what escapes a handler, the beep, and text formatting
// with a length limit.

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>

class QWidget;

// The name of the running program: the caption of its error boxes.
QString ApplicationTitle();

// Runs an event handler. An error that escapes it is shown in the error box and goes no
// further, so it never unwinds through Qt's event loop; what the handler changed stays.
void RunHandler(const std::function<void()>& handler);

// The standard error box: the application title as caption, the error icon, the message
// followed by a full stop and one OK button. Blocks the program's windows until dismissed.
void ShowErrorBox(const QString& message);

// The system's default beep. Every beep of the program goes through here.
void Beep();
std::size_t BeepCount();

// Raised when a formatted text would exceed the formatting limit.
class EFormatTooLong : public std::runtime_error {
public:
    EFormatTooLong() : std::runtime_error("Format result longer than 4096 characters") {}
};

// Replaces the one "%s" in format with argument. Texts longer than 4096 characters are
// refused with EFormatTooLong.
QString FormatText(const QString& format, const QString& argument);

// Exit events for the controls of one window. A control's exit handler runs when the
// keyboard focus passes from it to another control of the same window (Tab, Shift+Tab or
// a click). Focus leaving for another window or application, a message box opening, or
// focus coming back on reactivation runs nothing. Qt's editingFinished is no substitute:
// it also fires when the window merely loses activation.
class ExitEvents : public QObject {
public:
    explicit ExitEvents(QObject* parent);

    void OnExit(QWidget* control, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<const QObject*, std::function<void()>> handlers;
};

class QIcon;

// A button glyph, by the name of its decoded bitmap ("AboutGlyph" for AboutGlyph.bmp): the
// normal image and, to its right, the disabled one, each as wide as the bitmap is high. The
// colour of the bottom-left pixel is transparent. The bitmap of twice the resolution
// (AboutGlyph@2x.bmp) joins the icon for screens of device pixel ratio 2 and above.
QIcon GlyphIcon(const QString& name);

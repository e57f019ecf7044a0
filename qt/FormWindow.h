#pragma once

#include "WindowLayout.h"

#include <string_view>
#include <vector>

class QLabel;
class QString;
class QWidget;

// What the two windows share: the window's controls built from its layout in the layout's
// order (which screen readers take as the reading order, and the controls that take the
// focus as the tab order), with their names, places, texts, hints, accessible names and
// descriptions; each caption the buddy of the field after it; the window's caption, hint and
// size, its place where the layout gives one, and the focus on the first control in tab
// order. The controls with a font of their own get it when the window is first shown, which
// keeps loading the fonts that only a hidden window needs out of the start-up; a caption that
// shows nothing by then gets its font with its first text, as no face is needed to draw a
// blank. The window's own font is the program's, which the start-up takes from the layout.
class FormWindow {
public:
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    virtual ~FormWindow();

    // The control the layout names so; none until the controls are made.
    QWidget* ControlWindow(std::string_view name) const;
    template <class Widget> Widget* ControlWindow(std::string_view name) const {
        return static_cast<Widget*>(ControlWindow(name));
    }

protected:
    explicit FormWindow(const WindowLayout& windowLayout);

    // When a window's controls are made: with it, or when it is first shown, which keeps
    // what only a hidden window needs out of the start-up.
    enum class ControlsMade { WithWindow, WhenFirstShown };

    // Takes on the window, which is the one deriving from this; a main window holds its
    // controls in a client widget of its own, and its status bar. With the controls made
    // when first shown, the window's showing calls MakeControls.
    void Create(QWidget* form, ControlsMade when = ControlsMade::WithWindow);

    // Makes the controls now if they are not there yet: before the window is first shown,
    // to place it by its final size.
    void MakeControls();

    // Once the controls are made and laid out.
    virtual void ControlsMadeNow() {}

    // A hint of the control's own, which screen readers read as its description.
    static void AddHint(QWidget* control, const QString& hint);

    // Gives a caption a new text, in its own font, and sizes it to that text from its leading
    // edge (the right one, right to left).
    void SetCaption(QLabel* caption, const QString& text) const;

    // After the program wrote a field's text: lays the window out again where the text does
    // not fit the field, or where the field had grown for a longer text than it holds now.
    void MakeRoomFor(QWidget* field);

private:
    // Watches the window for its first showing.
    class FirstShowing;

    // Places every control and sizes the window: the layout, with room for each caption in
    // the font and text it has now.
    void LayOut();
    // What the control's text needs, as the layout's rule for room takes it.
    int NeededWidth(std::size_t index) const;
    QWidget* ParentOf(const ControlLayout& control, QWidget* client) const;
    void SetControlFonts() const;
    // The control's own font from the layout, if it has one and has not been given it yet.
    void GiveOwnFont(std::size_t index) const;
    void FirstShown();

    QWidget* window = nullptr;
    const WindowLayout& layout;
    // Once shown, the window keeps a size its user gave it, and only grows for its controls.
    bool shown = false;
    // In the layout's order.
    std::vector<QWidget*> controls;
};

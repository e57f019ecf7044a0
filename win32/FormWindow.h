#pragma once

#include "Accessibility.h"
#include "Dpi.h"
#include "Hints.h"
#include "WindowLayout.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

// What the two windows share: a window of its own class, named as its layout says, built
// with the layout's controls in the layout's order (which Windows takes as the tab order and
// screen readers as the reading order), scaled to the screen it is on, with the layout's
// fonts, hints and descriptions. It gives the focus back to the control that had it when it
// is activated again, the first control in tab order at first. Its annotations for screen
// readers are set when an assistive tool first asks for the window.
class FormWindow {
public:
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    virtual ~FormWindow();

    HWND Handle() const { return window; }
    // The control the layout names so.
    HWND ControlWindow(std::string_view name) const;
    int Dpi() const { return dpi; }
    // Whether an assistive tool has asked the window for its accessible object.
    bool AssistiveToolAsked() const { return annotations.Delivered(); }

protected:
    explicit FormWindow(const WindowLayout& windowLayout);

    // When a window's controls are made: with it, or when it is first shown, which keeps
    // what only a hidden window needs out of the start-up.
    enum class ControlsMade { WithWindow, WhenFirstShown };

    // Makes the window, hidden, with a sizing frame where the layout says it is resizable,
    // and its controls with it or when it is first shown. The owner, if any, keeps the window
    // in front of it and takes it along when it closes.
    void Create(HWND owner, ControlsMade when = ControlsMade::WithWindow);

    // Makes the controls now if they are not there yet: before the window is first shown,
    // to place it by its final size.
    void MakeControls();

    // Once the controls are made and laid out.
    virtual void ControlsMadeNow() {}

    // Everything a window does with a message; the default does what every form does.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // After the controls have been placed and given their fonts for the window's scale.
    virtual void LaidOut() {}

    // A hint of the control's own, which screen readers read as its description.
    void AddHint(HWND control, std::wstring_view hint);

    // Makes the window a dialog to screen readers.
    void AnnotateAsDialog() { annotations.MakeDialog(window); }

    // Gives a caption a new text and sizes it to that text in its font, from its leading
    // edge (a mirrored window mirrors the place itself).
    void SetCaption(HWND label, std::wstring_view text) const;

    // After the program wrote a field's text: lays the window out again where the text does
    // not fit the field, or where the field had grown for a longer text than it holds now.
    void MakeRoomFor(HWND field);

    // Places every control at the window's scale, with room for each caption in the text and
    // font it has now, and gives them their fonts; the window grows to hold them.
    void LayOut();

    int Scale(int pixels) const { return ScaledPixels(pixels, dpi); }

    const WindowLayout& layout;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void CreateControls();
    // The width and height of the control's text in its font, and the width up to the end of
    // its ink.
    static SIZE TextExtent(HWND control, int* inkWidth = nullptr);
    // The width of a field's text in its font.
    static int FieldTextWidth(HWND field);
    // What the control's text needs, as the layout's rule for room takes it.
    int NeededWidth(std::size_t index) const;
    // At first exactly the size given; once shown, at least as wide.
    void SizeClientArea(int width, int height) const;
    void DockStatusBar() const;
    HWND ParentOf(const ControlLayout& control) const;
    LRESULT ColourStatic(HDC dc, HWND control) const;

    HWND window = nullptr;
    // In the layout's order.
    std::vector<HWND> controls;
    std::map<const FontLayout*, HFONT> fonts;
    std::unique_ptr<Hints> hints;
    Annotations annotations;
    HWND focusToRestore = nullptr;
    int dpi = layoutDpi;
    bool built = false;
};

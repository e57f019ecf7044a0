#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What screen readers read about Windows' standard controls beyond their own texts, set
// through Active Accessibility's annotations, which UI Automation reads too. Where the system
// offers no annotations the controls keep what they say of themselves.

// The annotations of one window: kept until an assistive tool first asks the window for its
// accessible object (WM_GETOBJECT), so that a program nobody reads with one loads no
// accessibility library; from then on set at once.
class Annotations {
public:
    // The control's description: its hint, read after its name and role.
    void Describe(HWND control, std::wstring_view description);

    // Makes the window a dialog to screen readers, which then read its texts when it opens.
    void MakeDialog(HWND window);

    // An assistive tool has asked: sets what was kept. Once.
    void Deliver();

    bool Delivered() const { return delivered; }

    // What carries the annotations to assistive technology: Active Accessibility's
    // annotation service, or the window tests' own recorder in its place.
    struct Service {
        void (*describe)(HWND control, std::wstring_view description);
        void (*makeDialog)(HWND window);
    };
    static Service service;

private:
    std::vector<std::pair<HWND, std::wstring>> descriptions;
    std::vector<HWND> dialogs;
    bool delivered = false;
};

// The annotation service's own setters, which load oleacc on their first use.
void SetAccessibleDescription(HWND control, std::wstring_view description);
void SetDialogRole(HWND window);

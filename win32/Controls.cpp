#include "Controls.h"

#include "CoreText.h"
#include "LayoutText.h"

#include <commctrl.h>

namespace {

struct ControlClass {
    ControlKind kind;
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

// Every control is visible; those with a tab order are tab stops, in the layout's order.
constexpr ControlClass controlClasses[] = {
    {ControlKind::Label, L"STATIC", SS_LEFT | SS_NOPREFIX, 0},
    {ControlKind::Edit, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
    {ControlKind::GlyphButton, L"BUTTON", BS_PUSHBUTTON, 0},
    {ControlKind::DefaultButton, L"BUTTON", BS_DEFPUSHBUTTON, 0},
    // Placed by its window at the bottom edge rather than by itself, at the laid-out height.
    {ControlKind::StatusBar, STATUSCLASSNAMEW,
     SBARS_SIZEGRIP | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0},
    // A lowered outer and a raised inner bevel, one pixel each.
    {ControlKind::Panel, L"STATIC", SS_ETCHEDFRAME, 0},
    // Takes the pointer, so that its hint shows.
    {ControlKind::Image, L"STATIC", SS_BITMAP | SS_NOTIFY, 0},
    {ControlKind::Memo, L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, 0},
};

// A panel passes its children's messages on to the window, which colours and answers them.
LRESULT CALLBACK PanelSubclass(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    if (message == WM_CTLCOLORSTATIC || message == WM_COMMAND) {
        return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
    }
    return DefSubclassProc(panel, message, wParam, lParam);
}

// The memo leaves Tab and Enter to its window, which moves on or presses the default button,
// and is not selected whole when tabbed into, which would scroll it to its end.
LRESULT CALLBACK MemoSubclass(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    if (message == WM_GETDLGCODE) {
        return DefSubclassProc(memo, message, wParam, lParam) &
               ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE | DLGC_HASSETSEL);
    }
    return DefSubclassProc(memo, message, wParam, lParam);
}

const ControlClass& ClassOf(ControlKind kind) {
    for (const ControlClass& entry : controlClasses) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    return controlClasses[0];
}

} // namespace

HWND CreateControlWindow(const ControlLayout& control, HWND parent) {
    const ControlClass& controlClass = ClassOf(control.kind);
    DWORD style = WS_CHILD | WS_VISIBLE | controlClass.style;
    if (control.tabOrder != noTabStop) {
        style |= WS_TABSTOP;
    }
    const auto identifier = control.kind == ControlKind::DefaultButton ? IDOK : 0;
    const bool textIsCaption = control.kind != ControlKind::StatusBar;
    const HWND handle =
        CreateWindowExW(controlClass.extendedStyle, controlClass.className,
                        textIsCaption ? FromCoreText(LayoutText(control.text)).c_str() : nullptr,
                        style, control.left, control.top, control.width, control.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)),
                        GetModuleHandleW(nullptr), nullptr);
    switch (control.kind) {
    case ControlKind::StatusBar: {
        // One panel, which, being the last, reaches to the right end of the bar.
        int rightEdge = -1;
        SendMessageW(handle, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&rightEdge));
        SendMessageW(handle, SB_SETTEXTW, 0,
                     reinterpret_cast<LPARAM>(FromCoreText(LayoutText(control.text)).c_str()));
        break;
    }
    case ControlKind::Panel:
        SetWindowSubclass(handle, PanelSubclass, 0, 0);
        break;
    case ControlKind::Memo:
        SetWindowSubclass(handle, MemoSubclass, 0, 0);
        break;
    case ControlKind::Image:
        // Placed as its mirrored window places it, but never drawn mirrored itself: a picture
        // is not flipped right to left.
        SetWindowLongW(handle, GWL_EXSTYLE, GetWindowLongW(handle, GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);
        break;
    default:
        break;
    }
    return handle;
}

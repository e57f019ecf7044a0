#include "Controls.h"

#include "CoreText.h"
#include "LayoutText.h"

#include <commctrl.h>
#include <richedit.h>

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
    // A rich edit box rather than an edit box: Wine's edit boxes fault in their text shaping
    // on some Cyrillic texts (an item that starts with "е" in the font Wine stands in for
    // MS Shell Dlg), where the rich edit box lays out such text without it. Its library is
    // loaded with the first memo.
    {ControlKind::Memo, MSFTEDIT_CLASS, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
     0},
};

// Wine draws the text of a mirrored control reversed ("£E00.8" for "8.00E£"), and so would
// flip a picture: in a mirrored window (Arabic, Hebrew) a control whose content has a direction
// of its own is laid out left to right in its mirrored place, and its text aligned as the
// window reads; every text reads right to left, so its parts come in the language's order.
struct RightToLeftClass {
    ControlKind kind;
    bool mirrored;
    DWORD style;
    DWORD extendedStyle;
};

constexpr RightToLeftClass rightToLeftClasses[] = {
    // Windows reads a mirrored caption right to left so; Wine's captions still read left to
    // right, their colons on the right.
    {ControlKind::Label, true, 0, WS_EX_RTLREADING},
    // An amount is a left-to-right run in any language.
    {ControlKind::Edit, false, ES_RIGHT, 0},
    // Its glyph stays left of its caption, as in every language.
    {ControlKind::GlyphButton, false, 0, WS_EX_RTLREADING},
    {ControlKind::DefaultButton, true, 0, WS_EX_RTLREADING},
    // Its text is given right-to-left reading with each text (SetStatusText).
    {ControlKind::StatusBar, true, 0, 0},
    {ControlKind::Panel, true, 0, 0},
    {ControlKind::Image, false, 0, 0},
    {ControlKind::Memo, false, ES_RIGHT, WS_EX_RTLREADING},
};

const RightToLeftClass& RightToLeftClassOf(ControlKind kind) {
    for (const RightToLeftClass& entry : rightToLeftClasses) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    return rightToLeftClasses[0];
}

bool IsMirrored(HWND window) {
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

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

void LoadRichEditLibrary() {
    static const HMODULE library = LoadLibraryW(L"msftedit.dll");
    (void)library;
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
    DWORD extendedStyle = controlClass.extendedStyle;
    if (control.tabOrder != noTabStop) {
        style |= WS_TABSTOP;
    }
    const bool rightToLeft = IsMirrored(parent);
    const RightToLeftClass& rightToLeftClass = RightToLeftClassOf(control.kind);
    if (rightToLeft) {
        style |= rightToLeftClass.style;
        extendedStyle |= rightToLeftClass.extendedStyle;
    }
    const auto identifier = control.kind == ControlKind::DefaultButton ? IDOK : 0;
    // The status bar's text is its panel's; a rich edit box takes plain text only once it
    // is in plain-text mode, which it can only be switched to while empty.
    const bool textIsCaption =
        control.kind != ControlKind::StatusBar && control.kind != ControlKind::Memo;
    if (control.kind == ControlKind::Memo) {
        LoadRichEditLibrary();
    }
    const HWND handle =
        CreateWindowExW(extendedStyle, controlClass.className,
                        textIsCaption ? FromCoreText(LayoutText(control.text)).c_str() : nullptr,
                        style, control.left, control.top, control.width, control.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)),
                        GetModuleHandleW(nullptr), nullptr);
    // A child takes its mirroring from its window.
    if (rightToLeft && !rightToLeftClass.mirrored) {
        SetWindowLongW(handle, GWL_EXSTYLE, GetWindowLongW(handle, GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);
    }
    switch (control.kind) {
    case ControlKind::StatusBar: {
        // One panel, which, being the last, reaches to the right end of the bar.
        int rightEdge = -1;
        SendMessageW(handle, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&rightEdge));
        SetStatusText(handle, FromCoreText(LayoutText(control.text)));
        break;
    }
    case ControlKind::Panel:
        SetWindowSubclass(handle, PanelSubclass, 0, 0);
        break;
    case ControlKind::Memo:
        SendMessageW(handle, EM_SETTEXTMODE, TM_PLAINTEXT, 0);
        SetWindowTextW(handle, FromCoreText(LayoutText(control.text)).c_str());
        SetWindowSubclass(handle, MemoSubclass, 0, 0);
        break;
    default:
        break;
    }
    return handle;
}

void SetStatusText(HWND statusBar, const std::wstring& text) {
    const WPARAM reading = IsMirrored(statusBar) ? SBT_RTLREADING : 0;
    SendMessageW(statusBar, SB_SETTEXTW, reading, reinterpret_cast<LPARAM>(text.c_str()));
}

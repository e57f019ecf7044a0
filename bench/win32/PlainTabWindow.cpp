/*
 * Builds a window of stock Win32 controls from the calculator's layout and rewrites its amounts
 * when focus leaves the first edit box. The constructor creates the window, then the font and the
 * controls, keeping the handles that later calls need. Dispatch lets the dialog manager turn Tab
 * into a focus change; the edit box then reports EN_KILLFOCUS to WindowProcedure, which finds the
 * object through the window's user data and calls WriteAmounts.
 */
#include "PlainTabWindow.h"

#include "CalculatorLayout.h"
#include "CoreText.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr wchar_t className[] = L"PlainTabWindow";

// The plain control of each kind; the button has no glyph, the image and the panel stand
// for nothing that the Tab touches.
const wchar_t* PlainClass(ControlKind kind, DWORD& style, DWORD& extendedStyle) {
    // Flags are added to style but extendedStyle is overwritten, so the caller initialises both.
    switch (kind) {
    case ControlKind::Edit:
        style |= ES_AUTOHSCROLL;
        extendedStyle = WS_EX_CLIENTEDGE;
        return L"EDIT";
    case ControlKind::GlyphButton:
    case ControlKind::DefaultButton:
        return L"BUTTON";
    case ControlKind::StatusBar:
        style |= SBARS_SIZEGRIP;
        return STATUSCLASSNAMEW;
    default:
        return L"STATIC";
    }
}

} // namespace

PlainTabWindow::PlainTabWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);

    const auto& layout = calculator_layout::window;
    constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW;
    // The layout gives the client area; AdjustWindowRect grows it outwards, so 8-pixel side
    // borders would turn a width of 200 into 216 and move left by -8.
    RECT outer{layout.left, layout.top, layout.left + layout.clientWidth,
               layout.top + layout.clientHeight};
    AdjustWindowRect(&outer, windowStyle, FALSE);
    window = CreateWindowExW(0, className, L"Plain", windowStyle, outer.left, outer.top,
                             outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                             instance, this);
    font = CreateFontW(-layout.font.pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, FromCoreText(layout.font.face).c_str());
    std::size_t nextField = 0;
    // The dialog manager tabs through siblings in creation order, so the order of layout.controls
    // decides where Tab goes; tabOrder only decides whether a control is a stop.
    for (const ControlLayout& control : layout.controls) {
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD extendedStyle = 0;
        const wchar_t* controlClass = PlainClass(control.kind, style, extendedStyle);
        if (control.tabOrder != noTabStop) {
            style |= WS_TABSTOP;
        }
        const HWND handle = CreateWindowExW(
            extendedStyle, controlClass, FromCoreText(control.text).c_str(), style, control.left,
            control.top, control.width, control.height, window, nullptr, instance, nullptr);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        switch (control.kind) {
        case ControlKind::Edit:
            // Fields are numbered in layout order, and the array has room for six Edit entries.
            fields[nextField++] = handle;
            break;
        case ControlKind::GlyphButton:
        case ControlKind::DefaultButton:
            button = handle;
            break;
        case ControlKind::StatusBar:
            statusBar = handle;
            break;
        default:
            if (control.name == "Flag") {
                flag = handle;
            }
            break;
        }
    }
}

PlainTabWindow::~PlainTabWindow() {
    // Destroys the child controls too, and comes before DeleteObject because they use the font
    // until then.
    DestroyWindow(window);
    DeleteObject(font);
}

void PlainTabWindow::Dispatch(MSG& msg) {
    const HWND root = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    // A true result means the message has already been handled, so dispatching it again would
    // process it twice.
    if (root != nullptr && IsDialogMessageW(root, &msg)) {
        return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// Five amounts that follow from the first box's text, so that every round changes them all.
void PlainTabWindow::WriteAmounts() const {
    wchar_t entered[64] = {};
    // Read before the loop, which overwrites this same box; at most 63 characters are taken.
    GetWindowTextW(fields[0], entered, 64);
    static const wchar_t* const scales[] = {L"", L"0", L"00", L"000", L"0000"};
    for (std::size_t i = 0; i < std::size(scales); ++i) {
        // Entering 10.11 gives $10.11, $10.110, $10.1100 and so on; the sixth box is left alone.
        SetWindowTextW(fields[i], (L"$" + std::wstring(entered) + scales[i]).c_str());
    }
    SetWindowTextW(flag, L"Gross");
    SetWindowTextW(statusBar, (L"Recalculated from " + std::wstring(entered)).c_str());
}

LRESULT CALLBACK PlainTabWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    const auto* self = reinterpret_cast<PlainTabWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // self is null for messages that arrive before WM_NCCREATE has stored the pointer.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS && self != nullptr &&
        reinterpret_cast<HWND>(lParam) == self->fields[0]) {
        self->WriteAmounts();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

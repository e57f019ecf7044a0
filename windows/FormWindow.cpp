/*
 * Turns a WindowLayout description into a live top-level window with its controls, fonts and
 * hints. Create registers the class, makes the window, sizes it for its DPI, then builds the
 * controls and lays them out; LayOut runs again when the DPI changes. Messages enter through
 * WindowProcedure, which finds the form in the window's user data and, once built is set, passes
 * them to the virtual HandleMessage. The controls vector runs parallel to layout.controls, so one
 * index serves both, and the order of creation must stay the layout's order.
 */
#include "FormWindow.h"

#include "AccessibleProperties.h"
#include "Controls.h"
#include "CoreText.h"
#include "Fonts.h"
#include "LayoutText.h"
#include "Resources.h"
#include "WindowText.h"

#include <commctrl.h>

#include <string>

namespace {

// A sizing frame, the system menu, minimize and maximize buttons; or all that but the
// sizing frame.
constexpr DWORD resizableStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD fixedStyle = WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME;

// Does nothing if the class name is already registered, so a second form with the same class name
// keeps the first registration, procedure and icons included.
void RegisterFormClass(const std::wstring& className, WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, className.c_str(), &existing)) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon =
        static_cast<HICON>(LoadImageW(instance, RESOURCE_ICON, IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, RESOURCE_ICON, IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    RegisterClassExW(&windowClass);
}

// The input is read as 0xRRGGBB, while COLORREF keeps red in the low byte: 0xFF8000 becomes
// RGB(255, 128, 0), stored as 0x000080FF.
COLORREF ColourOf(unsigned rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

FormWindow::FormWindow(const WindowLayout& windowLayout) : layout(windowLayout) {}

FormWindow::~FormWindow() {
    // By now the derived part is gone, so messages sent while the window is destroyed reach this
    // class's own HandleMessage. The window goes before the fonts because its controls still use
    // them.
    if (window != nullptr && IsWindow(window)) {
        DestroyWindow(window);
    }
    for (const auto& [font, handle] : fonts) {
        DeleteObject(handle);
    }
}

HWND FormWindow::ControlWindow(std::string_view name) const {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (layout.controls[i].name == name) {
            return controls[i];
        }
    }
    return nullptr;
}

void FormWindow::Create(HWND owner) {
    const DWORD style = layout.resizable ? resizableStyle : fixedStyle;
    const std::wstring className = FromCoreText(layout.className);
    RegisterFormClass(className, WindowProcedure);
    // Created with no size, since the DPI it is sized by is known only once the window exists.
    // Passing this hands the form to WindowProcedure during WM_NCCREATE.
    window = CreateWindowExW(0, className.c_str(), FromCoreText(LayoutText(layout.caption)).c_str(),
                             style, 0, 0, 0, 0, owner, nullptr, GetModuleHandleW(nullptr), this);
    // Windows puts a new window on the screen it is created at; the laid-out place is on the
    // main screen, and the about window is placed when it is first shown.
    dpi = WindowDpi(window);
    const int left = layout.placement == Placement::AsLaidOut ? Scale(layout.left) : 0;
    const int top = layout.placement == Placement::AsLaidOut ? Scale(layout.top) : 0;
    const RECT outer =
        OuterRect(left, top, Scale(layout.clientWidth), Scale(layout.clientHeight), style, 0, dpi);
    SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    hints = std::make_unique<Hints>(window);
    CreateControls();
    LayOut();
    // Until here messages went to DefWindowProcW, so a WM_SIZE from SetWindowPos above did not
    // reach HandleMessage before the controls existed.
    built = true;
}

void FormWindow::AddHint(HWND control, std::wstring_view hint) {
    hints->Add(control, hint);
    SetAccessibleDescription(control, hint);
}

void FormWindow::CreateControls() {
    if (!layout.hint.empty()) {
        hints->Add(window, FromCoreText(LayoutText(layout.hint)));
    }
    // A parent has to come before its children in the layout, because ParentOf searches the
    // controls made so far and falls back to the window for a name it cannot find.
    for (const ControlLayout& control : layout.controls) {
        const HWND handle = CreateControlWindow(control, ParentOf(control));
        controls.push_back(handle);
        if (!control.hint.empty()) {
            AddHint(handle, FromCoreText(LayoutText(control.hint)));
        } else if (!control.description.empty()) {
            SetAccessibleDescription(handle, FromCoreText(LayoutText(control.description)));
        }
        // A control that takes the pointer from the window shows the window's hint.
        if (control.kind == ControlKind::StatusBar && !layout.hint.empty()) {
            hints->Add(handle, FromCoreText(LayoutText(layout.hint)));
        }
        if (control.tabOrder == 0) {
            focusToRestore = handle;
        }
    }
}

HWND FormWindow::ParentOf(const ControlLayout& control) const {
    if (control.parent.empty()) {
        return window;
    }
    const HWND parent = ControlWindow(control.parent);
    return parent != nullptr ? parent : window;
}

void FormWindow::LayOut() {
    std::map<const FontLayout*, HFONT> previousFonts;
    // Emptying the map makes the lambda below create fonts afresh at the current DPI, while the
    // old handles live on until the controls have been given new ones.
    previousFonts.swap(fonts);
    const auto font = [this](const FontLayout* description) {
        // A missing key inserts a null handle, so a font is made at its first use and shared by
        // the controls with the same description.
        HFONT& handle = fonts[description];
        if (handle == nullptr) {
            handle = CreateLayoutFont(*description, dpi);
        }
        return handle;
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout& control = layout.controls[i];
        const HWND handle = controls[i];
        SendMessageW(handle, WM_SETFONT,
                     reinterpret_cast<WPARAM>(font(control.font ? control.font : &layout.font)),
                     FALSE);
        MoveWindow(handle, Scale(control.left), Scale(control.top), Scale(control.width),
                   Scale(control.height), FALSE);
        // Labels are measured after WM_SETFONT, since SizeToText reads the font back from the
        // control; it overrides the width and height just set and keeps the position.
        if (control.kind == ControlKind::Label) {
            SizeToText(handle);
        }
    }
    DockStatusBar();
    // Long hints wrap rather than run off the screen.
    SendMessageW(hints->ToolTip(), TTM_SETMAXTIPWIDTH, 0, Scale(400));
    LaidOut();
    for (const auto& [description, handle] : previousFonts) {
        DeleteObject(handle);
    }
    InvalidateRect(window, nullptr, TRUE);
}

void FormWindow::DockStatusBar() const {
    RECT client;
    GetClientRect(window, &client);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout& control = layout.controls[i];
        if (control.kind == ControlKind::StatusBar) {
            // With a client area 300 high and a scaled height of 20, the bar is put at 280 and
            // spans the full width.
            const int height = Scale(control.height);
            MoveWindow(controls[i], 0, client.bottom - height, client.right, height, TRUE);
        }
    }
}

void FormWindow::SizeToText(HWND label) const {
    const std::wstring text = WindowText(label);
    const HDC dc = GetDC(label);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    // The width follows the text and the height the font, so a label with no text keeps the height
    // of a line.
    SetWindowPos(label, nullptr, 0, 0, extent.cx, metrics.tmHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(label, nullptr, TRUE);
}

LRESULT FormWindow::ColourStatic(HDC dc, HWND control) const {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] != control) {
            continue;
        }
        const ControlLayout& layoutOf = layout.controls[i];
        if (layoutOf.kind == ControlKind::Memo) {
            // Read-only, but a text to read: on the window colour, like any text box.
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        const unsigned rgb = layoutOf.font != nullptr ? layoutOf.font->rgb : layout.font.rgb;
        SetTextColor(dc, rgb == windowTextColour ? GetSysColor(COLOR_WINDOWTEXT) : ColourOf(rgb));
    }
    // Also reached for a control that is not in the list, which then keeps the default text colour
    // on the button-face background.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus != nullptr && IsChild(window, focus)) {
                focusToRestore = focus;
            }
        } else if (!HIWORD(wParam) && focusToRestore != nullptr) {
            // A nonzero high word means the window is minimised, and then the focus is left alone.
            SetFocus(focusToRestore);
        }
        // DefWindowProcW would put the focus on the window itself here, undoing the choice above.
        return 0;
    case WM_SIZE:
        DockStatusBar();
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DPICHANGED: {
        // Stored before LayOut runs, because the new fonts are created from it.
        dpi = HIWORD(wParam);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut();
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        return ColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK FormWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Until its controls exist the window is hidden and has nothing of its own to do.
    if (form == nullptr || !form->built) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = form->HandleMessage(message, wParam, lParam);
    // The last message a window gets. Clearing both links keeps the destructor from destroying the
    // window twice; the form must still exist here, so no handler may delete it.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window = nullptr;
    }
    return result;
}

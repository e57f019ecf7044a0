#include "FormWindow.h"

#include "Controls.h"
#include "CoreText.h"
#include "ErrorBox.h"
#include "Fonts.h"
#include "LayoutText.h"
#include "Resources.h"
#include "RoomForCaptions.h"
#include "WindowText.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace {

// A sizing frame, the system menu, minimize and maximize buttons; or all that but the
// sizing frame.
constexpr DWORD resizableStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD fixedStyle = WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME;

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

COLORREF ColourOf(unsigned rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

FormWindow::FormWindow(const WindowLayout& windowLayout) : layout(windowLayout) {}

FormWindow::~FormWindow() {
    if (window != nullptr && IsWindow(window)) {
        DestroyWindow(window);
    }
    for (const auto& [font, handle] : fonts) {
        DeleteObject(handle);
    }
}

HWND FormWindow::ControlWindow(std::string_view name) const {
    const std::optional<std::size_t> index = ControlIndex(layout, name);
    return index && *index < controls.size() ? controls[*index] : nullptr;
}

void FormWindow::Create(HWND owner, ControlsMade when) {
    const DWORD style = layout.resizable ? resizableStyle : fixedStyle;
    const std::wstring className = FromCoreText(layout.className);
    RegisterFormClass(className, WindowProcedure);
    // Right to left where the process lays its windows out so, owned windows too, which
    // Windows leaves as they are.
    DWORD processLayout = 0;
    GetProcessDefaultLayout(&processLayout);
    const DWORD direction = (processLayout & LAYOUT_RTL) != 0 ? WS_EX_LAYOUTRTL : 0;
    window = CreateWindowExW(direction, className.c_str(),
                             FromCoreText(LayoutText(layout.caption)).c_str(), style, 0, 0, 0, 0,
                             owner, nullptr, GetModuleHandleW(nullptr), this);
    // Windows puts a new window on the screen it is created at; the laid-out place is on the
    // main screen, and the about window is placed when it is first shown.
    dpi = WindowDpi(window);
    const int left = layout.placement == Placement::AsLaidOut ? Scale(layout.left) : 0;
    const int top = layout.placement == Placement::AsLaidOut ? Scale(layout.top) : 0;
    const RECT outer =
        OuterRect(left, top, Scale(layout.clientWidth), Scale(layout.clientHeight), style, 0, dpi);
    SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (when == ControlsMade::WithWindow) {
        MakeControls();
    }
}

void FormWindow::MakeControls() {
    if (built) {
        return;
    }
    hints = std::make_unique<Hints>(window);
    CreateControls();
    LayOut();
    built = true;
    ControlsMadeNow();
}

void FormWindow::AddHint(HWND control, std::wstring_view hint) {
    hints->Add(control, hint);
    annotations.Describe(control, hint);
}

void FormWindow::CreateControls() {
    if (!layout.hint.empty()) {
        hints->Add(window, FromCoreText(LayoutText(layout.hint)));
    }
    for (const ControlLayout& control : layout.controls) {
        const HWND handle = CreateControlWindow(control, ParentOf(control));
        controls.push_back(handle);
        if (!control.hint.empty()) {
            AddHint(handle, FromCoreText(LayoutText(control.hint)));
        } else if (!control.description.empty()) {
            annotations.Describe(handle, FromCoreText(LayoutText(control.description)));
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
    previousFonts.swap(fonts);
    const auto font = [this](const FontLayout* description) {
        HFONT& handle = fonts[description];
        if (handle == nullptr) {
            handle = CreateLayoutFont(*description, dpi);
        }
        return handle;
    };
    std::vector<int> needs;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout& control = layout.controls[i];
        SendMessageW(controls[i], WM_SETFONT,
                     reinterpret_cast<WPARAM>(font(control.font ? control.font : &layout.font)),
                     FALSE);
        needs.push_back(NeededWidth(i));
    }
    // The scaled layout with room for each caption in its font at this scale, whose widths
    // are not the laid-out widths scaled.
    const RoomyLayout roomy = RoomForCaptions(layout, needs, dpi);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlPlace& place = roomy.places[i];
        // A caption as wide and high as its whole text.
        const SIZE size = layout.controls[i].kind == ControlKind::Label
                              ? TextExtent(controls[i])
                              : SIZE{place.width, place.height};
        MoveWindow(controls[i], place.left, place.top, size.cx, size.cy, FALSE);
        InvalidateRect(controls[i], nullptr, TRUE);
    }
    SizeClientArea(roomy.clientWidth, roomy.clientHeight);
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
            const int height = Scale(control.height);
            MoveWindow(controls[i], 0, client.bottom - height, client.right, height, TRUE);
        }
    }
}

int FormWindow::FieldTextWidth(HWND field) {
    // A field's amount is measured each time the program writes one: in a memory device
    // context of the program's own, which costs no round trip to the window system as a
    // window's does under Wine.
    static const HDC measuring = CreateCompatibleDC(nullptr);
    const std::wstring text = WindowText(field);
    const HGDIOBJ previous =
        SelectObject(measuring, reinterpret_cast<HGDIOBJ>(SendMessageW(field, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(measuring, text.c_str(), int(text.size()), &extent);
    SelectObject(measuring, previous);
    return int(extent.cx);
}

SIZE FormWindow::TextExtent(HWND control, int* inkWidth) {
    const std::wstring text = WindowText(control);
    const HDC dc = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    if (inkWidth != nullptr) {
        // The blank after the last character's ink; a font without the widths has none.
        ABC last{};
        if (!text.empty()) {
            GetCharABCWidthsW(dc, text.back(), text.back(), &last);
        }
        *inkWidth = int(extent.cx) - std::max(0, int(last.abcC));
    }
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return {extent.cx, metrics.tmHeight};
}

int FormWindow::NeededWidth(std::size_t index) const {
    const ControlKind kind = layout.controls[index].kind;
    switch (kind) {
    case ControlKind::Label: {
        int ink = 0;
        TextExtent(controls[index], &ink);
        return ink;
    }
    case ControlKind::Edit: {
        // Room is made for the texts the program writes; what the user is typing scrolls, as
        // in any edit control, until the program writes the field again.
        const HWND field = controls[index];
        if (SendMessageW(field, EM_GETMODIFY, 0, 0) != 0) {
            return 0;
        }
        // The text and a pixel for the caret after it, in the formatting rectangle, which is
        // what the control keeps of its width for text once its border and margins are off.
        RECT outer;
        RECT format;
        GetWindowRect(field, &outer);
        SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        const int chrome = int(outer.right - outer.left) - int(format.right - format.left);
        return FieldTextWidth(field) + 1 + chrome;
    }
    case ControlKind::GlyphButton:
    case ControlKind::DefaultButton:
        return ButtonWidthFor(kind, TextExtent(controls[index]).cx, dpi);
    default:
        return 0;
    }
}

void FormWindow::SizeClientArea(int width, int height) const {
    RECT client;
    GetClientRect(window, &client);
    // Once built, a window that moves to another screen keeps the size Windows gave it for
    // that screen where its controls fit in it.
    if (built && client.right >= width) {
        return;
    }
    RECT outer;
    GetWindowRect(window, &outer);
    if (built) {
        // Grown by what the client area lacks, in the frame the window has: after a move to
        // another screen that frame need not be what the new scale would make.
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + std::max(0, height - int(client.bottom)),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const DWORD style = DWORD(GetWindowLongW(window, GWL_STYLE));
    const DWORD extendedStyle = DWORD(GetWindowLongW(window, GWL_EXSTYLE));
    const RECT sized = OuterRect(outer.left, outer.top, width, height, style, extendedStyle, dpi);
    SetWindowPos(window, nullptr, 0, 0, sized.right - sized.left, sized.bottom - sized.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::MakeRoomFor(HWND field) {
    const auto found = std::find(controls.begin(), controls.end(), field);
    if (found == controls.end()) {
        return;
    }
    const std::size_t index = std::size_t(found - controls.begin());
    RECT place;
    GetWindowRect(field, &place);
    const int width = int(place.right - place.left);
    const int need = NeededWidth(index);
    if (need > width || (width > Scale(layout.controls[index].width) && need < width)) {
        LayOut();
    }
}

void FormWindow::SetCaption(HWND label, std::wstring_view text) const {
    SetWindowTextW(label, std::wstring(text).c_str());
    const SIZE extent = TextExtent(label);
    SetWindowPos(label, nullptr, 0, 0, extent.cx, extent.cy,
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
            SetFocus(focusToRestore);
        }
        return 0;
    case WM_SIZE:
        DockStatusBar();
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DPICHANGED: {
        dpi = HIWORD(wParam);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut();
        return 0;
    }
    case WM_GETOBJECT:
        // The first sign of an assistive tool: what it reads beyond the controls' own texts
        // is set before it gets its answer, the system's own.
        annotations.Deliver();
        return DefWindowProcW(window, message, wParam, lParam);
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
    // Until its controls exist the window is hidden and has nothing of its own to do; they
    // are made as it is about to be shown.
    if (form != nullptr && !form->built && form->window != nullptr && message == WM_SHOWWINDOW &&
        wParam != FALSE) {
        RunHandler([&] {
            form->MakeControls();
            return LRESULT{0};
        });
    }
    if (form == nullptr || !form->built) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = RunHandler([&] { return form->HandleMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window = nullptr;
    }
    return result;
}

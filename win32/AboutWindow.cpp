#include "AboutWindow.h"

#include "AboutLayout.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "LayoutText.h"
#include "PictureCaption.h"
#include "Pictures.h"
#include "ProgramIdentity.h"
#include "Resources.h"
#include "ScreenPlacement.h"

#include <algorithm>
#include <array>
#include <string>

TAboutBox* AboutBox = nullptr;

namespace {

// The caption that comes with the picture.
std::wstring LoadedPictureCaption() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(instance, RESOURCE_PICTURE_CAPTION, RT_RCDATA);
    const HGLOBAL loaded = resource != nullptr ? LoadResource(instance, resource) : nullptr;
    const std::string_view text =
        loaded != nullptr ? std::string_view(static_cast<const char*>(LockResource(loaded)),
                                             SizeofResource(instance, resource))
                          : std::string_view();
    return FromCoreText(LayoutText(PictureCaption(text)));
}

// A static control stretches its bitmap to its own size (Wine always, Windows with
// SS_REALSIZECONTROL), so it gets one of exactly its size: the picture at its own size from
// the top-left corner, cut at the image's bounds, and the panel's colour beside it.
HBITMAP FittedToImage(HBITMAP picture, SIZE pictureSize, int width, int height) {
    return DrawnFrom(picture, width, height, [&](HDC from, HDC to) {
        const RECT whole{0, 0, width, height};
        FillRect(to, &whole, GetSysColorBrush(COLOR_BTNFACE));
        BitBlt(to, 0, 0, std::min(width, int(pictureSize.cx)),
               std::min(height, int(pictureSize.cy)), from, 0, 0, SRCCOPY);
    });
}

struct ControlMember {
    std::string_view name;
    HWND TAboutBox::*member;
};

constexpr ControlMember controlMembers[] = {
    {"Panel1", &TAboutBox::Panel1},
    {"ProductName", &TAboutBox::ProductName},
    {"n1", &TAboutBox::n1},
    {"OKButton", &TAboutBox::OKButton},
    {"AboutImg", &TAboutBox::AboutImg},
    {"Memo1", &TAboutBox::Memo1},
};

} // namespace

TAboutBox::TAboutBox(HWND owner) : FormWindow(about_layout::window) {
    Create(owner, ControlsMade::WhenFirstShown);
    AnnotateAsDialog();
}

void TAboutBox::ControlsMadeNow() {
    for (const ControlMember& control : controlMembers) {
        this->*control.member = ControlWindow(control.name);
    }
    AddHint(AboutImg, LoadedPictureCaption());
}

TAboutBox::~TAboutBox() {
    if (picture != nullptr) {
        DeleteObject(picture);
    }
}

void TAboutBox::LaidOut() {
    // The picture at the window's scale, drawn from the image's top-left corner; the image
    // keeps its laid-out size and so clips it.
    const HBITMAP drawn = LoadBitmapResource(FromCoreText(about_layout::picture));
    if (drawn == nullptr) {
        return;
    }
    const SIZE size = BitmapSize(drawn);
    const std::array<RECT, 1> whole{RECT{0, 0, size.cx, size.cy}};
    const HBITMAP picturePixels = ScaledPieces(drawn, whole, Scale(size.cx), Scale(size.cy));
    DeleteObject(drawn);
    const HWND image = ControlWindow("AboutImg");
    const ControlLayout& laidOut = Control(about_layout::window, "AboutImg");
    const HBITMAP scaled = FittedToImage(picturePixels, {Scale(size.cx), Scale(size.cy)},
                                         Scale(laidOut.width), Scale(laidOut.height));
    DeleteObject(picturePixels);
    SendMessageW(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(scaled));
    MoveWindow(image, Scale(laidOut.left), Scale(laidOut.top), Scale(laidOut.width),
               Scale(laidOut.height), TRUE);
    if (picture != nullptr) {
        DeleteObject(picture);
    }
    picture = scaled;
}

void TAboutBox::ShowInFront() {
    MakeControls();
    if (!placedOnScreen) {
        const HMONITOR monitor = MonitorFromWindow(MainForm->Handle(), MONITOR_DEFAULTTOPRIMARY);
        MONITORINFO screen{};
        screen.cbSize = sizeof screen;
        GetMonitorInfoW(monitor, &screen);
        RECT outer;
        GetWindowRect(Handle(), &outer);
        const RECT& bounds = screen.rcMonitor;
        const ScreenPoint origin = ScreenCentredOrigin(
            {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top},
            outer.right - outer.left, outer.bottom - outer.top);
        SetWindowPos(Handle(), nullptr, origin.x, origin.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        placedOnScreen = true;
    }
    ShowWindow(Handle(), IsIconic(Handle()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(Handle());
    SetActiveWindow(Handle());
}

void TAboutBox::OKButtonClick() {
    const bool wasActive = GetActiveWindow() == Handle();
    ShowWindow(Handle(), SW_HIDE);
    if (wasActive && MainForm != nullptr && IsWindowVisible(MainForm->Handle())) {
        SetActiveWindow(MainForm->Handle());
    }
}

LRESULT TAboutBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // The OK button, or Enter, which presses it as the default button.
        if (LOWORD(wParam) == IDOK) {
            OKButtonClick();
        }
        return 0;
    case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        // Closing only hides the window, so it comes back as it was left.
        OKButtonClick();
        return 0;
    default:
        return FormWindow::HandleMessage(message, wParam, lParam);
    }
}

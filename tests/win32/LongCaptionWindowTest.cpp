// Windows built from copies of the layouts with longer captions, as a translation makes
// them: each makes room, at 100 % and, after moving to a screen of twice the scale, at 200 %.
#include "RoomChecks.h"
#include "WindowTestSupport.h"

#include "CalculatorLayout.h"
#include "FormWindow.h"
#include "LongCaptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A form of its own, built from the given layout and shown.
class LongCaptionForm : public FormWindow {
public:
    explicit LongCaptionForm(const WindowLayout& laidOut) : FormWindow(laidOut) {
        Create(nullptr);
        ShowWindow(Handle(), SW_SHOWNOACTIVATE);
        Pump();
    }
};

// The layout as the room checks read a design: names, containers and which are captions.
struct AsDesign {
    explicit AsDesign(const WindowLayout& layout) {
        for (const ControlLayout& control : layout.controls) {
            const design::Kind kind = control.kind == ControlKind::Label ? design::Kind::Label
                                      : control.kind == ControlKind::StatusBar
                                          ? design::Kind::StatusBar
                                          : design::Kind::Edit;
            controls.push_back({control.name, kind, control.parent, control.left, control.top,
                                control.width, control.height, control.text});
        }
        window.controls = controls;
    }
    std::vector<design::Control> controls;
    design::Window window{};
};

void ExpectRoomAtBothScales(const WindowLayout& layout) {
    LongCaptionForm form(layout);
    const AsDesign designed(layout);
    const auto control = [&](std::string_view name) { return form.ControlWindow(name); };
    ExpectRoomForEveryCaption(form.Handle(), designed.window, control);
    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_GT(client.right, layout.clientWidth) << layout.className;
    EXPECT_EQ(client.bottom, layout.clientHeight) << layout.className;

    RECT outer;
    GetWindowRect(form.Handle(), &outer);
    RECT suggested{outer.left, outer.top, outer.left + 2 * (outer.right - outer.left),
                   outer.top + 2 * (outer.bottom - outer.top)};
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
    ExpectRoomForEveryCaption(form.Handle(), designed.window, control);
}

TEST(LongCaptions, EveryWindowMakesRoomForThem) {
    RestartForms();
    for (const WindowLayout* layout :
         {&long_captions::LongHourly().layout, &long_captions::LongEverywhere().layout,
          &long_captions::LongAbout().layout}) {
        ExpectRoomAtBothScales(*layout);
    }
}

// The one longer caption moves its column and everything right of it by what its ink lacks,
// and widens the window by as much; the rows and heights stay.
TEST(LongCaptions, ALongerCaptionWidensTheWindowByWhatItLacks) {
    RestartForms();
    const WindowLayout& layout = long_captions::LongHourly().layout;
    LongCaptionForm form(layout);
    const ControlLayout& hourly = Control(layout, "Hrly");
    const int lacking = caption_room::WidthsOf(form.ControlWindow("Label1")).ink -
                        (hourly.left - Control(layout, "Label1").left);
    ASSERT_GT(lacking, 0);
    // Wine's stand-in font may need room elsewhere too: what moves Daily's column moves it
    // further.
    const int elsewhere =
        PlaceInParent(form.ControlWindow("Label2")).left - Control(layout, "Label2").left - lacking;
    EXPECT_GE(elsewhere, 0);
    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_GE(client.right, layout.clientWidth + lacking);
    for (const ControlLayout& control : layout.controls) {
        const RECT place = PlaceInParent(form.ControlWindow(control.name));
        EXPECT_EQ(place.top, control.kind == ControlKind::StatusBar
                                 ? layout.clientHeight - control.height
                                 : control.top)
            << control.name;
        if (control.kind != ControlKind::StatusBar && control.left >= hourly.left &&
            control.left < Control(layout, "Tax").left) {
            EXPECT_EQ(place.left, control.left + lacking) << control.name;
        }
    }
}

} // namespace

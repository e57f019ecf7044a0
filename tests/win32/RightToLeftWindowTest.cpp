// Both windows right to left, as Arabic and Hebrew have them: Windows mirrors every place in
// its container once the process lays its windows out right to left; the picture and the
// About button's glyph are not flipped. Checked by places: Wine draws a mirrored edit box's
// text reversed.
#include "RoomChecks.h"
#include "WholeAmounts.h"
#include "WindowTestSupport.h"

#include "AboutDesign.h"
#include "AboutWindow.h"
#include "CalculatorDesign.h"
#include "CalculatorWindow.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <vector>

namespace {

struct Window {
    HWND (*window)();
    const design::Window& designed;
    HWND (*control)(std::string_view);
};

HWND Calculator() {
    return MainForm->Handle();
}
HWND About() {
    return AboutBox->Handle();
}

const Window windows[] = {{Calculator, design::calculator::window, CalculatorControl},
                          {About, design::about::window, AboutControl}};

// A control's screen rectangle, and its container's client area's on the screen.
RECT ScreenRect(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    return rect;
}
RECT ClientOnScreen(HWND container) {
    RECT client;
    GetClientRect(container, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    MapWindowPoints(container, nullptr, corners, 2);
    return {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
            std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
}

// How far each control's left and right edges stand from its container's left edge, as seen.
std::vector<std::pair<int, int>> SeenEdges(const Window& window) {
    std::vector<std::pair<int, int>> edges;
    for (const design::Control& control : window.designed.controls) {
        const HWND handle = window.control(control.name);
        const RECT seen = ScreenRect(handle);
        const RECT container = ClientOnScreen(GetParent(handle));
        edges.emplace_back(seen.left - container.left, seen.right - container.left);
    }
    return edges;
}

void ShowBoth() {
    AboutBox->ShowInFront();
    Pump();
}

class RightToLeft : public testing::Test {
protected:
    void TearDown() override {
        SetProcessDefaultLayout(0);
        RestartForms();
    }
};

TEST_F(RightToLeft, EveryPlaceIsMirroredInItsContainer) {
    RestartForms();
    ShowBoth();
    std::vector<std::vector<std::pair<int, int>>> leftToRight;
    for (const Window& window : windows) {
        leftToRight.push_back(SeenEdges(window));
    }

    SetProcessDefaultLayout(LAYOUT_RTL);
    RestartForms();
    ShowBoth();
    for (std::size_t w = 0; w < std::size(windows); ++w) {
        const Window& window = windows[w];
        EXPECT_TRUE(GetWindowLongW(window.window(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
        ExpectRoomForEveryCaption(window.window(), window.designed, window.control);
        const std::vector<std::pair<int, int>> seen = SeenEdges(window);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const design::Control& control = window.designed.controls[i];
            const HWND handle = window.control(control.name);
            RECT container;
            GetClientRect(GetParent(handle), &container);
            const auto [left, right] = leftToRight[w][i];
            EXPECT_EQ(seen[i].first, container.right - right) << control.name;
            EXPECT_EQ(seen[i].second, container.right - left) << control.name;
        }
    }
}

TEST_F(RightToLeft, AmountsAreWholeInTheirFields) {
    SetProcessDefaultLayout(LAYOUT_RTL);
    ExpectAmountsWholeInTheirFields();
}

TEST_F(RightToLeft, ThePictureAndTheGlyphAreNotFlipped) {
    SetProcessDefaultLayout(LAYOUT_RTL);
    RestartForms();
    EXPECT_FALSE(GetWindowLongW(AboutControl("AboutImg"), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    EXPECT_FALSE(GetWindowLongW(MainForm->BitBtn2, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    BUTTON_IMAGELIST glyph{};
    ASSERT_TRUE(
        SendMessageW(MainForm->BitBtn2, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&glyph)));
    EXPECT_EQ(glyph.uAlign, UINT(BUTTON_IMAGELIST_ALIGN_RIGHT));
    // The amounts are the regional format's, whatever the direction.
    Enter(MainForm->Hrly, L"10");
    EXPECT_EQ(Text(MainForm->Mnthly), L"$1,733.33");
}

} // namespace

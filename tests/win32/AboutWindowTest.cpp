/*
 * Drives the about window with clicks, key presses and messages, and compares what Windows then
 * reports with the design's tables. Every test starts from newly built windows and opens the about
 * box through the calculator's button, which is also what makes its controls, so a control can be
 * looked up only after that. Some tests check looks and layout, the others what hides the window,
 * what it keeps while hidden and what ends the program.
 */
#include "RoomChecks.h"
#include "WindowTestSupport.h"

#include "AboutDesign.h"
#include "AboutWindow.h"
#include "CalculatorWindow.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

namespace designed = design::about;

const design::Control& Designed(std::string_view name) {
    return ControlNamed(designed::window, name);
}

class AboutWindow : public testing::Test {
protected:
    // Position, focus and scroll place outlive hiding, so without new windows one test's leftovers
    // would reach the next.
    void SetUp() override { RestartForms(); }

    // The assertions return from this helper alone: when one fails, the test is marked as failed
    // but still runs its remaining lines.
    static void ShowAboutBox() {
        Click(MainForm->BitBtn2);
        ASSERT_TRUE(IsWindowVisible(AboutBox->Handle()));
        ASSERT_EQ(SettledActiveWindow(AboutBox->Handle()), AboutBox->Handle());
    }

    // Hidden windows are enumerated too, so a second about box would be counted even if it never
    // appeared. The callback captures nothing, as a Windows callback must, and reaches the counter
    // through the LPARAM.
    static int AboutBoxes() {
        int count = 0;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) {
                if (ClassName(window) == L"TAboutBox") {
                    ++*reinterpret_cast<int*>(found);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
        return count;
    }
};

TEST_F(AboutWindow, FirstShowIsCentredWithTheFocusOnOK) {
    // Made hidden at start-up, without controls: they are made as it is first shown.
    EXPECT_EQ(FindWindowExW(AboutBox->Handle(), nullptr, nullptr, nullptr), nullptr);
    ShowAboutBox();
    const HWND box = AboutBox->Handle();
    EXPECT_EQ(ClassName(box), DesignText(designed::window.className));
    EXPECT_EQ(Text(box), DesignText(designed::window.caption));
    const HWND first = AboutControl(designed::window.firstFocus);
    EXPECT_EQ(SettledFocus(first), first);
    RECT client;
    GetClientRect(box, &client);
    // The expected width is the design's after room for the captions has been worked in; the
    // height is compared with the plain design, so only the width may differ.
    const design::RoomyWindow roomy =
        caption_room::DesignWithRoom(designed::window, AboutControl, AboutBox->Dpi());
    std::printf("[ room     ] the about window is %d pixels wider than designed\n",
                roomy.clientWidth - designed::window.clientWidth);
    EXPECT_EQ(client.right, roomy.clientWidth);
    EXPECT_EQ(client.bottom, designed::window.clientHeight);
    ExpectRoomForEveryCaption(box, designed::window, AboutControl);
    ASSERT_TRUE(designed::window.screenCentred);
    RECT outer;
    GetWindowRect(box, &outer);
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromWindow(MainForm->Handle(), MONITOR_DEFAULTTOPRIMARY), &screen);
    // Centring is measured on the whole monitor, not on its work area, so a taskbar doesn't shift
    // it. On a screen 1024 pixels wide, a window 400 wide belongs at (1024 - 400) / 2 = 312.
    EXPECT_EQ(outer.left, (screen.rcMonitor.right - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (screen.rcMonitor.bottom - (outer.bottom - outer.top)) / 2);
    // A fixed frame.
    ASSERT_FALSE(designed::window.resizable);
    EXPECT_FALSE(GetWindowLongW(box, GWL_STYLE) & WS_THICKFRAME);
}

TEST_F(AboutWindow, AboutAgainRaisesTheOneWindow) {
    ShowAboutBox();
    // This makes the calculator active first, so that the second call has to bring the about box
    // back to the front.
    Click(MainForm->Hrly);
    ShowAboutBox();
    EXPECT_EQ(AboutBoxes(), 1);
}

TEST_F(AboutWindow, HidingReturnsToTheCalculator) {
    struct Way {
        const char* name;
        void (*hide)();
    };
    // The order matters. Enter on OK needs the focus on OK, and the way after it moves the focus
    // to the memo, where it stays when the window is shown again. The last two ways work with the
    // focus in either place.
    const Way ways[] = {
        {"OK clicked", [] { Click(AboutBox->OKButton); }},
        {"Enter on OK", [] { PressKey(VK_RETURN); }},
        {"Enter in the memo",
         [] {
             PressKey(VK_TAB);
             PressKey(VK_RETURN);
         }},
        {"Alt+F4", [] { PressKey(VK_F4, {VK_MENU}); }},
        {"close button", [] { SendMessageW(AboutBox->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ShowAboutBox();
        // The same handle afterwards shows that the window was only hidden; one that was destroyed
        // and made again would normally have another.
        const HWND before = AboutBox->Handle();
        way.hide();
        Pump();
        EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));
        EXPECT_EQ(AboutBox->Handle(), before);
        EXPECT_EQ(SettledActiveWindow(MainForm->Handle()), MainForm->Handle());
        EXPECT_EQ(SettledFocus(MainForm->BitBtn2), MainForm->BitBtn2);
    }
    // None of the five ways may have asked the program to end.
    EXPECT_FALSE(Quit().requested);
}

TEST_F(AboutWindow, KeysThatLeaveTheWindowAsItIs) {
    ShowAboutBox();
    const std::wstring notice = Text(AboutBox->Memo1);
    // Escape is pressed while the focus is still on OK; everything after the Tab goes to the memo.
    PressKey(VK_ESCAPE);
    PressKey(VK_TAB);
    ASSERT_EQ(SettledFocus(AboutBox->Memo1), AboutBox->Memo1);
    // Plain Enter in the memo hides the window, but with Shift or Ctrl held it must not.
    PressKey(VK_RETURN, {VK_SHIFT});
    PressKey(VK_RETURN, {VK_CONTROL});
    TypeText(L"x");
    PressKey(VK_DELETE);
    PressKey(VK_BACK);
    EXPECT_TRUE(IsWindowVisible(AboutBox->Handle()));
    EXPECT_EQ(Text(AboutBox->Memo1), notice);
    EXPECT_TRUE(GetWindowLongW(AboutBox->Memo1, GWL_STYLE) & ES_READONLY);
}

TEST_F(AboutWindow, TabMovesBetweenOKAndMemoOnly) {
    ShowAboutBox();
    const std::vector<std::string_view> chain = design::TabChain(designed::window);
    // Both indexes below rely on there being exactly two stops.
    ASSERT_EQ(chain.size(), 2u);
    const HWND first = AboutControl(chain[0]);
    const HWND second = AboutControl(chain[1]);
    ASSERT_EQ(SettledFocus(first), first);
    // Starting from the first stop, three presses go to the second, round to the first and on to
    // the second again, which proves that the chain wraps. Shift+Tab then has to lead back.
    for (HWND next : {second, first, second}) {
        PressKey(VK_TAB);
        EXPECT_EQ(SettledFocus(next), next);
    }
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(SettledFocus(first), first);
}

TEST_F(AboutWindow, ShowingAgainKeepsPlaceAndScrollPosition) {
    ShowAboutBox();
    // SWP_NOSIZE makes the two zeros count for nothing, so only the position changes.
    SetWindowPos(AboutBox->Handle(), nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PressKey(VK_TAB);
    for (int line = 0; line < 4; ++line) {
        PressKey(VK_DOWN);
    }
    const auto firstLine = SendMessageW(AboutBox->Memo1, EM_GETFIRSTVISIBLELINE, 0, 0);
    // Had the memo not scrolled, the comparison after reopening would be 0 with 0 and prove
    // nothing.
    ASSERT_GT(firstLine, 0);
    PressKey(VK_F4, {VK_MENU});
    ASSERT_FALSE(IsWindowVisible(AboutBox->Handle()));
    Click(MainForm->BitBtn2);
    RECT outer;
    GetWindowRect(AboutBox->Handle(), &outer);
    EXPECT_EQ(outer.left, 30);
    EXPECT_EQ(outer.top, 40);
    EXPECT_EQ(SendMessageW(AboutBox->Memo1, EM_GETFIRSTVISIBLELINE, 0, 0), firstLine);
    EXPECT_EQ(SettledFocus(AboutBox->Memo1), AboutBox->Memo1);
}

TEST_F(AboutWindow, ClosingTheCalculatorEndsTheProgram) {
    ShowAboutBox();
    // Alt+F4 goes to the active window. Without this click it would merely hide the about box.
    Click(MainForm->Hrly);
    ASSERT_EQ(SettledActiveWindow(MainForm->Handle()), MainForm->Handle());
    PressKey(VK_F4, {VK_MENU});
    EXPECT_TRUE(Quit().requested);
    EXPECT_EQ(Quit().exitCode, 0);
    // The about box must be destroyed along with the calculator, not just hidden.
    EXPECT_FALSE(IsWindow(AboutBox->Handle()));
}

TEST_F(AboutWindow, ControlsAsLaidOut) {
    ShowAboutBox();
    const design::RoomyWindow roomy =
        caption_room::DesignWithRoom(designed::window, AboutControl, AboutBox->Dpi());
    for (const design::Control& expected : designed::controls) {
        const HWND control = AboutControl(expected.name);
        // An empty parent name in the design means the window itself.
        const HWND parent =
            expected.parent.empty() ? AboutBox->Handle() : AboutControl(expected.parent);
        EXPECT_EQ(GetParent(control), parent) << expected.name;
        const RECT place = PlaceInParent(control);
        const ControlPlace roomyPlace = roomy.PlaceOf(designed::window, expected.name);
        // Left and width come from the widened design, top and height from the original one,
        // because extra room is made sideways only.
        EXPECT_EQ(place.left, roomyPlace.left) << expected.name;
        EXPECT_EQ(place.top, expected.top) << expected.name;
        // Labels size themselves to their captions.
        if (expected.kind != design::Kind::Label) {
            EXPECT_EQ(place.right - place.left, roomyPlace.width) << expected.name;
            EXPECT_EQ(place.bottom - place.top, expected.height) << expected.name;
        }
        if (expected.kind == design::Kind::Label || expected.kind == design::Kind::Button) {
            // Controls whose text the design leaves empty are not compared.
            if (!expected.text.empty()) {
                EXPECT_EQ(Text(control), DesignText(expected.text)) << expected.name;
            }
        }
    }
    EXPECT_TRUE(GetWindowLongW(AboutBox->OKButton, GWL_STYLE) & BS_DEFPUSHBUTTON);
    // The kind of a static control is a number in the low five bits, not a set of flags, so it is
    // masked out and compared whole. A plain bit test for SS_ETCHEDFRAME (0x12) would also pass
    // for SS_BITMAP (0x0E), as both have bit 0x02.
    EXPECT_EQ(GetWindowLongW(AboutBox->Panel1, GWL_STYLE) & SS_TYPEMASK, SS_ETCHEDFRAME);
    EXPECT_FALSE(GetWindowLongW(AboutBox->Memo1, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(GetWindowLongW(AboutBox->Memo1, GWL_STYLE) & WS_VSCROLL);

    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(AboutBox->ProductName, WM_GETFONT, 0, 0)),
               sizeof font, &font);
    const design::Font& designedFont = *Designed("ProductName").font;
    // A negative lfHeight asks for the height of the characters without internal leading, so a
    // designed height of 16 is expected as -16.
    EXPECT_EQ(font.lfHeight, -designedFont.pixelHeight);
    EXPECT_EQ(font.lfWeight >= FW_BOLD, designedFont.bold);
    EXPECT_EQ(font.lfItalic != 0, designedFont.italic);
    EXPECT_EQ(std::wstring(font.lfFaceName), DesignText(designedFont.face));
}

namespace {

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    // A bitmap can be selected into only one device context at a time, so it is released here
    // before the context goes; the next call selects it again.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return colour;
}

} // namespace

TEST_F(AboutWindow, ThePictureIsClippedByTheImage) {
    ShowAboutBox();
    // The image shows a bitmap of its own bounds, 4 pixels wider and 3 rows shorter than the
    // 325 x 260 picture: the picture at its own size from the top-left corner, cut at the
    // bottom, and the panel's colour in the 4 columns beside it.
    const auto shown =
        reinterpret_cast<HBITMAP>(SendMessageW(AboutBox->AboutImg, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(shown, nullptr);
    BITMAP shownSize{};
    GetObjectW(shown, sizeof shownSize, &shownSize);
    const design::Control& designedImage = Designed("AboutImg");
    RECT image;
    GetClientRect(AboutBox->AboutImg, &image);
    EXPECT_EQ(image.right, designedImage.width);
    EXPECT_EQ(image.bottom, designedImage.height);
    EXPECT_EQ(shownSize.bmWidth, designedImage.width);
    EXPECT_EQ(shownSize.bmHeight, designedImage.height);

    const auto picture = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), L"AboutImg", IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(picture, nullptr);
    BITMAP pictureSize{};
    GetObjectW(picture, sizeof pictureSize, &pictureSize);
    EXPECT_EQ(pictureSize.bmWidth, designed::pictureWidth);
    EXPECT_EQ(pictureSize.bmHeight, designed::pictureHeight);
    // These are the top-left corner, a point near the middle and the last corner shown. The
    // picture's 325 columns end at x = 324, and of its 260 rows the image shows 257, ending at y =
    // 256.
    for (const POINT inside : {POINT{0, 0}, POINT{160, 128}, POINT{324, 256}}) {
        EXPECT_EQ(PixelOf(shown, inside.x, inside.y), PixelOf(picture, inside.x, inside.y))
            << inside.x << "," << inside.y;
    }
    // The image is 329 pixels wide, so columns 325 to 328 lie beside the picture, and 326 is one
    // of them.
    EXPECT_EQ(PixelOf(shown, 326, 100), GetSysColor(COLOR_BTNFACE));
    // Only this bitmap was loaded by the test; the other came from the control and is left alone.
    DeleteObject(picture);
}

TEST_F(AboutWindow, HintsOnlyOnThePictureAndTheMemo) {
    ShowAboutBox();
    std::size_t hinted = 0;
    for (const design::Control& control : designed::controls) {
        // A control without a hint in the design is checked as well: hovering over it must give an
        // empty text.
        EXPECT_EQ(HintOver(AboutBox->Handle(), AboutControl(control.name)),
                  DesignText(control.hint))
            << control.name;
        hinted += control.hint.empty() ? 0 : 1;
    }
    // Equal totals rule out a hint registered in the window beyond those the design lists, which
    // the loop over designed controls could miss.
    EXPECT_EQ(HintsOf(AboutBox->Handle()).size(), hinted);
}

} // namespace

/*
 * Drives the about window with simulated clicks and key presses, then reads its state back from
 * the window handles. RestartForms runs before each test, and the tests share the globals MainForm
 * and AboutBox. Tests of behaviour first open the box through the calculator's button with
 * ShowAboutBox, which also requires it to become active, since the keys pressed next are meant for
 * it. The tests of layout, picture and hints read the controls without opening the box.
 */
#include "WindowTestSupport.h"

#include "AboutWindow.h"
#include "CalculatorWindow.h"

#include <gtest/gtest.h>

namespace {

class AboutWindow : public testing::Test {
protected:
    void SetUp() override { RestartForms(); }

    // Returns void because the ASSERT macros leave a function with a plain return.
    static void ShowAboutBox() {
        Click(MainForm->BitBtn2);
        ASSERT_TRUE(IsWindowVisible(AboutBox->Handle()));
        ASSERT_EQ(SettledActiveWindow(AboutBox->Handle()), AboutBox->Handle());
    }

    // Counts hidden windows as well as visible ones, since EnumThreadWindows reports both. The
    // counter travels through the LPARAM because a lambda used as a callback can't capture.
    static int AboutBoxes() {
        int count = 0;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) {
                if (ClassName(window) == L"TAboutBox") {
                    ++*reinterpret_cast<int*>(found);
                }
                // TRUE keeps the enumeration going; FALSE would stop it at the first match and
                // hide a second box.
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
        return count;
    }
};

TEST_F(AboutWindow, FirstShowIsCentredWithTheFocusOnOK) {
    ShowAboutBox();
    const HWND box = AboutBox->Handle();
    EXPECT_EQ(ClassName(box), L"TAboutBox");
    EXPECT_EQ(Text(box), L"About Paytrove");
    EXPECT_EQ(SettledFocus(AboutBox->OKButton), AboutBox->OKButton);
    RECT client;
    GetClientRect(box, &client);
    EXPECT_EQ(client.right, 395);
    EXPECT_EQ(client.bottom, 393);
    RECT outer;
    GetWindowRect(box, &outer);
    MONITORINFO screen{};
    // GetMonitorInfoW fails unless the structure's size is filled in beforehand.
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromWindow(MainForm->Handle(), MONITOR_DEFAULTTOPRIMARY), &screen);
    // Centred on the full monitor, not on the work area without the taskbar. A window 401 wide on
    // a 1920 screen would start at (1920 - 401) / 2 = 759. The monitor's own left and top don't
    // appear because they are 0 on the primary monitor.
    EXPECT_EQ(outer.left, (screen.rcMonitor.right - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (screen.rcMonitor.bottom - (outer.bottom - outer.top)) / 2);
    // A fixed frame.
    EXPECT_FALSE(GetWindowLongW(box, GWL_STYLE) & WS_THICKFRAME);
}

TEST_F(AboutWindow, AboutAgainRaisesTheOneWindow) {
    ShowAboutBox();
    // Takes the activation away from the box, so that the second ShowAboutBox has to bring it
    // back.
    Click(MainForm->Hrly);
    ShowAboutBox();
    EXPECT_EQ(AboutBoxes(), 1);
}

TEST_F(AboutWindow, HidingReturnsToTheCalculator) {
    struct Way {
        const char* name;
        void (*hide)();
    };
    // The order matters, because the box keeps its focus while hidden. "Enter on OK" must come
    // before the memo entry, which leaves the focus in the memo for the rounds after it.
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
        const HWND before = AboutBox->Handle();
        way.hide();
        Pump();
        EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));
        // The same handle means that the window was hidden, not destroyed and created anew.
        EXPECT_EQ(AboutBox->Handle(), before);
        EXPECT_EQ(SettledActiveWindow(MainForm->Handle()), MainForm->Handle());
        EXPECT_EQ(SettledFocus(MainForm->BitBtn2), MainForm->BitBtn2);
    }
    EXPECT_FALSE(Quit().requested);
}

TEST_F(AboutWindow, KeysThatLeaveTheWindowAsItIs) {
    ShowAboutBox();
    const std::wstring notice = Text(AboutBox->Memo1);
    PressKey(VK_ESCAPE);
    PressKey(VK_TAB);
    // The keys below test the memo only if it has the focus. Plain Enter there would hide the box,
    // unlike Enter with Shift or Ctrl.
    ASSERT_EQ(SettledFocus(AboutBox->Memo1), AboutBox->Memo1);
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
    // Starts from OK, where the first show puts the focus. The third step shows that Tab goes
    // round.
    for (HWND next : {AboutBox->Memo1, AboutBox->OKButton, AboutBox->Memo1}) {
        PressKey(VK_TAB);
        EXPECT_EQ(SettledFocus(next), next);
    }
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(SettledFocus(AboutBox->OKButton), AboutBox->OKButton);
}

TEST_F(AboutWindow, ShowingAgainKeepsPlaceAndScrollPosition) {
    ShowAboutBox();
    // Moves the box off centre, so that centring it again on the next show would be noticed.
    // SWP_NOSIZE makes the two zeros for the size ignored.
    SetWindowPos(AboutBox->Handle(), nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PressKey(VK_TAB);
    for (int line = 0; line < 4; ++line) {
        PressKey(VK_DOWN);
    }
    const auto firstLine = SendMessageW(AboutBox->Memo1, EM_GETFIRSTVISIBLELINE, 0, 0);
    // The memo must really have scrolled, or the comparison after reopening would merely match 0
    // with 0.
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
    // Alt+F4 goes to the active window, so the calculator has to be in front; otherwise the key
    // would just hide the about box.
    Click(MainForm->Hrly);
    ASSERT_EQ(SettledActiveWindow(MainForm->Handle()), MainForm->Handle());
    PressKey(VK_F4, {VK_MENU});
    EXPECT_TRUE(Quit().requested);
    EXPECT_EQ(Quit().exitCode, 0);
    // IsWindow tells a destroyed window from a hidden one, for which it would still be true.
    EXPECT_FALSE(IsWindow(AboutBox->Handle()));
}

TEST_F(AboutWindow, ControlsAsLaidOut) {
    struct Expected {
        HWND TAboutBox::*control;
        RECT place;
    };
    // Places are left, top, right, bottom in the parent's coordinates, so OKButton is 82 - 7 = 75
    // wide. AboutImg counts from Panel1, not from the window.
    const Expected controls[] = {
        {&TAboutBox::Panel1, {8, 8, 385, 345}},
        {&TAboutBox::AboutImg, {24, 72, 353, 329}},
        {&TAboutBox::OKButton, {7, 356, 82, 381}},
        {&TAboutBox::Memo1, {104, 352, 385, 384}},
    };
    for (const Expected& expected : controls) {
        const RECT place = PlaceInParent(AboutBox->*expected.control);
        EXPECT_TRUE(EqualRect(&place, &expected.place)) << ClassName(AboutBox->*expected.control);
    }
    EXPECT_EQ(GetParent(AboutBox->ProductName), AboutBox->Panel1);
    EXPECT_EQ(PlaceInParent(AboutBox->ProductName).left, 63);
    EXPECT_EQ(PlaceInParent(AboutBox->ProductName).top, 16);
    EXPECT_EQ(PlaceInParent(AboutBox->n1).top, 40);
    EXPECT_EQ(Text(AboutBox->ProductName), L"Paytrove v1.0");
    EXPECT_EQ(Text(AboutBox->OKButton), L"OK");
    EXPECT_TRUE(GetWindowLongW(AboutBox->OKButton, GWL_STYLE) & BS_DEFPUSHBUTTON);
    // The type of a static control is a number in the low style bits, not a flag, so it is masked
    // out and compared whole.
    EXPECT_EQ(GetWindowLongW(AboutBox->Panel1, GWL_STYLE) & SS_TYPEMASK, SS_ETCHEDFRAME);
    EXPECT_FALSE(GetWindowLongW(AboutBox->Memo1, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(GetWindowLongW(AboutBox->Memo1, GWL_STYLE) & WS_VSCROLL);

    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(AboutBox->ProductName, WM_GETFONT, 0, 0)),
               sizeof font, &font);
    // A negative height is the character height without internal leading. At 96 pixels per inch 16
    // points are 16 * 96 / 72, about 21 pixels.
    EXPECT_EQ(font.lfHeight, -21);
    EXPECT_GE(font.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.lfItalic);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Arial");
}

namespace {

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    // A bitmap can be selected into one device context at a time, so it is released here for the
    // next call. The bitmap stays the caller's.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return colour;
}

} // namespace

TEST_F(AboutWindow, ThePictureIsClippedByTheImage) {
    // The image shows a bitmap of its own bounds, 4 pixels wider and 3 rows shorter than the
    // 325 x 260 picture: the picture at its own size from the top-left corner, cut at the
    // bottom, and the panel's colour in the 4 columns beside it.
    const auto shown =
        reinterpret_cast<HBITMAP>(SendMessageW(AboutBox->AboutImg, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(shown, nullptr);
    BITMAP shownSize{};
    GetObjectW(shown, sizeof shownSize, &shownSize);
    RECT image;
    GetClientRect(AboutBox->AboutImg, &image);
    EXPECT_EQ(image.right, 329);
    EXPECT_EQ(image.bottom, 257);
    EXPECT_EQ(shownSize.bmWidth, 329);
    EXPECT_EQ(shownSize.bmHeight, 257);

    // Loaded without LR_SHARED, this copy belongs to the test and is deleted at the end; the
    // control's own bitmap is left alone. Zero sizes keep the resource's real size.
    const auto picture = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), L"AboutImg", IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(picture, nullptr);
    BITMAP pictureSize{};
    GetObjectW(picture, sizeof pictureSize, &pictureSize);
    EXPECT_EQ(pictureSize.bmWidth, 325);
    EXPECT_EQ(pictureSize.bmHeight, 260);
    // The last point is the picture's last column, 325 - 1, in the last row shown, 257 - 1.
    for (const POINT inside : {POINT{0, 0}, POINT{160, 128}, POINT{324, 256}}) {
        EXPECT_EQ(PixelOf(shown, inside.x, inside.y), PixelOf(picture, inside.x, inside.y))
            << inside.x << "," << inside.y;
    }
    EXPECT_EQ(PixelOf(shown, 326, 100), GetSysColor(COLOR_BTNFACE));
    DeleteObject(picture);
}

TEST_F(AboutWindow, HintsOnlyOnThePictureAndTheMemo) {
    const std::vector<Hint> hints = HintsOf(AboutBox->Handle());
    // The count rules out a hint on some further control, which the two lookups below wouldn't
    // notice.
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(HintOver(AboutBox->Handle(), AboutBox->AboutImg),
              L"A piggy bank greets the sunrise over the savings hills");
    EXPECT_EQ(HintOver(AboutBox->Handle(), AboutBox->Memo1),
              L"Do I have to pay for this? Can I copy this?");
}

} // namespace

/*
 * Drives the calculator window as a user would, by typing, tabbing and clicking, and compares the
 * texts, status line, beeps and places that result. Enter puts a text into a field and moves on to
 * the next control, and leaving the field is what starts the conversion. A test may build on its
 * own earlier entries, because amounts and tax bracket stay in force until changed, while
 * RestartForms runs before each test. MainForm and AboutBox are shared globals, and beeps are
 * compared with a count taken earlier in the same test.
 */
#include "ErrorBoxWatcher.h"
#include "WindowTestSupport.h"

#include "AboutWindow.h"
#include "Bell.h"
#include "CalculatorWindow.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

const std::wstring periodHint = L"Enter a value then hit <tab> to recalculate";
const std::wstring taxHint =
    L"Press <tab> to calculate net income, clear to reinstate gross income";
// In the order hourly, daily, weekly, monthly, yearly: 10 * 8 hours = 80, * 5 days = 400, * 52
// weeks = 20,800, and a twelfth of that is 1,733.33 a month.
const std::array<std::wstring, 5> tenAnHour{L"$10.00", L"$80.00", L"$400.00", L"$1,733.33",
                                            L"$20,800.00"};

class CalculatorWindow : public testing::Test {
protected:
    void SetUp() override { RestartForms(); }
};

TEST_F(CalculatorWindow, StartsReadyForTheHourlyAmount) {
    EXPECT_EQ(ClassName(MainForm->Handle()), L"TMainForm");
    EXPECT_EQ(Text(MainForm->Handle()), L"Paytrove");
    for (HWND field : {MainForm->Hrly, MainForm->Dly, MainForm->Wkly, MainForm->Mnthly,
                       MainForm->Yrly, MainForm->Tax}) {
        EXPECT_EQ(Text(field), L"");
    }
    EXPECT_EQ(Text(MainForm->Flag), L" ");
    EXPECT_EQ(StatusLine(), L"Welcome to Paytrove");
    EXPECT_EQ(SettledFocus(MainForm->Hrly), MainForm->Hrly);
    EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));
    // No amount has been entered yet; a tax bracket entered in this state is answered with an
    // error message, as ReportsWithTheSystemBeep shows.
    EXPECT_FALSE(MainForm->Model().SalaryValid());
    EXPECT_NE(GetClassLongPtrW(MainForm->Handle(), GCLP_HICON), 0u);
}

TEST_F(CalculatorWindow, LaysOutEveryControlAtItsPlace) {
    // The numbers below are pixels at this scale, so at another one the test stops here instead of
    // reporting each control as misplaced.
    ASSERT_EQ(MainForm->Dpi(), 96) << "the tests run on a screen of 96 pixels per inch";
    struct Expected {
        HWND TMainForm::*control;
        RECT place;
    };
    // Each place is left, top, right, bottom: Hrly is 97 - 42 = 55 wide and 31 - 10 = 21 high.
    const Expected controls[] = {
        {&TMainForm::Hrly, {42, 10, 97, 31}},       {&TMainForm::Dly, {156, 10, 220, 31}},
        {&TMainForm::Wkly, {42, 40, 113, 61}},      {&TMainForm::Mnthly, {156, 40, 239, 61}},
        {&TMainForm::Yrly, {42, 69, 129, 90}},      {&TMainForm::Tax, {110, 101, 153, 122}},
        {&TMainForm::BitBtn2, {168, 99, 233, 124}}, {&TMainForm::StatusBar, {0, 126, 242, 145}},
    };
    for (const Expected& expected : controls) {
        const RECT place = PlaceInParent(MainForm->*expected.control);
        EXPECT_TRUE(EqualRect(&place, &expected.place))
            << ClassName(MainForm->*expected.control) << " at " << place.left << "," << place.top
            << "-" << place.right << "," << place.bottom;
    }
    // Captions are checked by their top-left corner alone, because their size follows from their
    // text and font.
    const std::pair<HWND TMainForm::*, POINT> captions[] = {
        {&TMainForm::Label1, {2, 13}}, {&TMainForm::Label2, {117, 13}},
        {&TMainForm::Label3, {2, 42}}, {&TMainForm::Label4, {117, 42}},
        {&TMainForm::Label5, {2, 71}}, {&TMainForm::Label6, {2, 105}},
        {&TMainForm::Flag, {135, 72}},
    };
    for (const auto& [label, topLeft] : captions) {
        const RECT place = PlaceInParent(MainForm->*label);
        EXPECT_EQ(place.left, topLeft.x) << Text(MainForm->*label);
        EXPECT_EQ(place.top, topLeft.y) << Text(MainForm->*label);
    }
    RECT client;
    GetClientRect(MainForm->Handle(), &client);
    EXPECT_EQ(client.right, 242);
    EXPECT_EQ(client.bottom, 145);
    RECT outer;
    GetWindowRect(MainForm->Handle(), &outer);
    EXPECT_EQ(outer.left, 200);
    EXPECT_EQ(outer.top, 111);
    EXPECT_TRUE(GetWindowLongW(MainForm->Handle(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_TRUE(GetWindowLongW(MainForm->StatusBar, GWL_STYLE) & SBARS_SIZEGRIP);
}

TEST_F(CalculatorWindow, TheFontsAreTheLayoutsAtItsScale) {
    // Gives the character height in pixels and whether the font is bold. lfHeight is negative when
    // it states the character height, hence the minus sign.
    const auto pixelHeight = [](HWND control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        return std::pair{int(-font.lfHeight), font.lfWeight >= FW_BOLD};
    };
    EXPECT_EQ(pixelHeight(MainForm->Hrly), std::pair(11, false));
    EXPECT_EQ(pixelHeight(MainForm->Label1), std::pair(11, false));
    EXPECT_EQ(pixelHeight(MainForm->Flag), std::pair(8, true));
    EXPECT_EQ(pixelHeight(MainForm->StatusBar), std::pair(8, false));

    // Moving to a screen at twice the scale doubles every place, size and font.
    RECT outer;
    GetWindowRect(MainForm->Handle(), &outer);
    // The system sends a suggested window rectangle along with WM_DPICHANGED. This one keeps the
    // corner and doubles the outer size, to go with 192 = 2 * 96 pixels per inch.
    RECT suggested{outer.left, outer.top, outer.left + 2 * (outer.right - outer.left),
                   outer.top + 2 * (outer.bottom - outer.top)};
    SendMessageW(MainForm->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    const RECT hourly = PlaceInParent(MainForm->Hrly);
    const RECT expected{84, 20, 194, 62};
    EXPECT_TRUE(EqualRect(&hourly, &expected));
    EXPECT_EQ(pixelHeight(MainForm->Hrly), std::pair(22, false));
    EXPECT_EQ(pixelHeight(MainForm->Flag), std::pair(16, true));
    const RECT bar = PlaceInParent(MainForm->StatusBar);
    RECT client;
    GetClientRect(MainForm->Handle(), &client);
    // The bar is 145 - 126 = 19 pixels high at 96 pixels per inch, so 38 here.
    EXPECT_EQ(bar.bottom - bar.top, 38);
    EXPECT_EQ(bar.bottom, client.bottom);
}

TEST_F(CalculatorWindow, ResizingStretchesOnlyTheStatusBar) {
    const RECT hourly = PlaceInParent(MainForm->Hrly);
    const RECT button = PlaceInParent(MainForm->BitBtn2);
    RECT outer;
    GetWindowRect(MainForm->Handle(), &outer);
    // The frame keeps its thickness, so the client area grows by the same amounts: 242 + 178 = 420
    // wide and 145 + 115 = 260 high. The bar, 19 high, must then start at 260 - 19 = 241.
    SetWindowPos(MainForm->Handle(), nullptr, 0, 0, outer.right - outer.left + 178,
                 outer.bottom - outer.top + 115, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    const RECT hourlyAfter = PlaceInParent(MainForm->Hrly);
    const RECT buttonAfter = PlaceInParent(MainForm->BitBtn2);
    EXPECT_TRUE(EqualRect(&hourly, &hourlyAfter));
    EXPECT_TRUE(EqualRect(&button, &buttonAfter));
    const RECT bar = PlaceInParent(MainForm->StatusBar);
    const RECT expected{0, 241, 420, 260};
    EXPECT_TRUE(EqualRect(&bar, &expected));
    // The one panel reaches to the end of the bar.
    RECT panel{};
    SendMessageW(MainForm->StatusBar, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&panel));
    EXPECT_GT(panel.right, 380);
}

TEST_F(CalculatorWindow, TabGoesRoundTheFieldsAndTheButton) {
    // Begins after Hrly, which has the focus at the start, and ends with it, so the last step goes
    // round. The button comes before Tax although it stands to the right of it.
    const std::vector<HWND> order{MainForm->Dly,  MainForm->Wkly,    MainForm->Mnthly,
                                  MainForm->Yrly, MainForm->BitBtn2, MainForm->Tax,
                                  MainForm->Hrly};
    for (HWND next : order) {
        PressKey(VK_TAB);
        EXPECT_EQ(SettledFocus(next), next) << ClassName(GetFocus());
    }
    // The focus is on Hrly, the list's last entry, so the way back starts one before it, at Tax,
    // and runs to Dly. The extra Shift+Tab after the loop goes from Dly to Hrly.
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        PressKey(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(SettledFocus(*it), *it);
    }
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(SettledFocus(MainForm->Hrly), MainForm->Hrly);
}

TEST_F(CalculatorWindow, KeyboardSelectsTheTextAndAClickPlacesTheCaret) {
    Enter(MainForm->Hrly, L"10");
    EXPECT_EQ(SettledFocus(MainForm->Dly), MainForm->Dly);
    EXPECT_EQ(Selection(MainForm->Dly), std::pair(0, 6)); // "$80.00", written as it was entered
    Click(MainForm->Wkly, {5, 10});
    EXPECT_EQ(SettledFocus(MainForm->Wkly), MainForm->Wkly);
    const auto [first, end] = Selection(MainForm->Wkly);
    // Equal ends mean a caret without a selection. Arriving by Tab selected the whole text
    // instead.
    EXPECT_EQ(first, end);
}

TEST_F(CalculatorWindow, ConvertsAnEntryIntoAllFivePeriods) {
    struct Case {
        HWND TMainForm::*field;
        std::wstring entry;
        std::array<std::wstring, 5> texts;
    };
    // The second case runs on top of the first one's amounts and must replace them all. It
    // converts from the yearly end: -20800 / 52 = -400 a week, / 5 = -80 a day, / 8 = -10 an hour.
    // Negative amounts are shown in parentheses.
    const Case cases[] = {
        {&TMainForm::Hrly, L"10", tenAnHour},
        {&TMainForm::Yrly,
         L"-20800",
         {L"($10.00)", L"($80.00)", L"($400.00)", L"($1,733.33)", L"($20,800.00)"}},
    };
    for (const Case& entry : cases) {
        // Taken anew for each case, so that a beep is blamed on the entry that rang it.
        const int beeps = BeepsRung();
        Enter(MainForm->*entry.field, entry.entry);
        EXPECT_EQ(FieldTexts(), entry.texts) << entry.entry;
        EXPECT_EQ(Text(MainForm->Flag), L"Gross Income");
        EXPECT_EQ(StatusLine(), L" ");
        EXPECT_EQ(BeepsRung(), beeps);
    }
    EXPECT_TRUE(MainForm->Model().SalaryValid());
}

TEST_F(CalculatorWindow, RejectedEntriesOnlyBlankTheStatusLine) {
    Enter(MainForm->Hrly, L"10");
    // Leaves a message in the status line, so that there is something for the rejected entry to
    // blank.
    Enter(MainForm->Tax, L"45");
    EXPECT_EQ(StatusLine(), L"Where do you live, Sweden?");
    const auto net = FieldTexts();
    const int beeps = BeepsRung();
    // Even "$80.00", the form in which the program itself writes amounts, is refused as an entry.
    // The refused text stays in its field, while the hourly amount and the flag keep their values.
    for (const std::wstring text : {L"$80.00", L"1,000", L"12.", L"", L"abc"}) {
        Enter(MainForm->Dly, text);
        EXPECT_EQ(StatusLine(), L" ");
        EXPECT_EQ(Text(MainForm->Dly), text);
        EXPECT_EQ(Text(MainForm->Hrly), net[0]);
        EXPECT_EQ(Text(MainForm->Flag), L"Net Income");
    }
    EXPECT_EQ(BeepsRung(), beeps);
}

TEST_F(CalculatorWindow, TheBracketTurnsAmountsNetAndBack) {
    Enter(MainForm->Hrly, L"10");
    // A bracket of 15 leaves 85 percent: 10 * 0.85 = 8.50 and 20,800 * 0.85 = 17,680.
    Enter(MainForm->Tax, L"15");
    EXPECT_EQ(Text(MainForm->Hrly), L"$8.50");
    EXPECT_EQ(Text(MainForm->Yrly), L"$17,680.00");
    EXPECT_EQ(Text(MainForm->Flag), L"Net Income");
    // Tab from the bracket goes round to the hourly field.
    EXPECT_EQ(SettledFocus(MainForm->Hrly), MainForm->Hrly);
    // An empty bracket is a valid entry, unlike an empty amount. It brings back the exact gross
    // amounts, so these must outlive the net display.
    Enter(MainForm->Tax, L"");
    EXPECT_EQ(FieldTexts(), tenAnHour);
    EXPECT_EQ(Text(MainForm->Flag), L"Gross Income");
    EXPECT_EQ(StatusLine(), L" ");
}

TEST_F(CalculatorWindow, ReportsWithTheSystemBeep) {
    const int beeps = BeepsRung();
    // There is no amount to tax yet, so the entry is reported with a message and a beep. The
    // bracket is kept all the same, as the next entry shows.
    Enter(MainForm->Tax, L"15");
    EXPECT_EQ(StatusLine(), L"Salary data isn't valid.");
    EXPECT_EQ(BeepsRung(), beeps + 1);
    EXPECT_EQ(Text(MainForm->Flag), L" ");

    // The bracket typed before the first amount already gives net amounts.
    Enter(MainForm->Hrly, L"10");
    EXPECT_EQ(Text(MainForm->Flag), L"Net Income");
    const auto net = FieldTexts();
    Enter(MainForm->Tax, L"15%");
    EXPECT_EQ(StatusLine(), L"15% is not a valid entry.");
    // Counted from the start of the test: one beep for the missing salary and one for "15%". The
    // valid hourly entry between them rang none.
    EXPECT_EQ(BeepsRung(), beeps + 2);
    EXPECT_EQ(FieldTexts(), net);
}

TEST_F(CalculatorWindow, AnErrorShowsTheErrorBoxAndTheProgramGoesOn) {
    Enter(MainForm->Hrly, L"10");
    std::vector<SeenBox> boxes;
    {
        ErrorBoxWatcher watcher;
        Click(MainForm->Dly);
        // A click leaves a caret without a selection. Home and Shift+End select the old text, so
        // that typing replaces it.
        PressKey(VK_HOME);
        PressKey(VK_END, {VK_SHIFT});
        // Still fits a 32-bit float, whose limit is about 3.4e38, but the weekly amount, five
        // times as much, would be 1e39 and does not.
        TypeText(L"2e38");
        PressKey(VK_TAB);
        // Gives the box up to 100 rounds of the message loop to appear, so that a missing box
        // fails the test rather than hanging this loop.
        for (int wait = 0; wait < 100 && watcher.Seen().empty(); ++wait) {
            Pump();
        }
        Pump();
        boxes = watcher.Seen();
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"Paytrove");
    EXPECT_EQ(boxes[0].text, L"Floating point overflow.");
    EXPECT_TRUE(boxes[0].errorIcon);
    EXPECT_EQ(boxes[0].buttons, 1);
    // Recorded while the box was up: it has to block both windows. That the calculator is enabled
    // again is checked further down.
    EXPECT_TRUE(boxes[0].calculatorDisabled);
    EXPECT_TRUE(boxes[0].aboutBoxDisabled);
    // The handler ended at the error: the status line was blanked, nothing else changed.
    EXPECT_EQ(StatusLine(), L" ");
    EXPECT_EQ(Text(MainForm->Dly), L"2e38");
    EXPECT_EQ(Text(MainForm->Hrly), L"$10.00");
    EXPECT_TRUE(IsWindowEnabled(MainForm->Handle()));
    EXPECT_EQ(SettledActiveWindow(MainForm->Handle()), MainForm->Handle());
    // The Tab that set off the error still counts: the focus has moved on from Dly.
    EXPECT_EQ(SettledFocus(MainForm->Wkly), MainForm->Wkly);
    // The program goes on.
    Enter(MainForm->Yrly, L"52000");
    // 52000 / 52 = 1000 a week, / 5 = 200 a day, / 8 = 25 an hour, so the failed entry left
    // nothing behind that spoils later ones.
    EXPECT_EQ(Text(MainForm->Hrly), L"$25.00");
}

TEST_F(CalculatorWindow, ClickingTheButtonRunsTheExitHandlerFirst) {
    // Typed straight into Hrly, which has the focus at the start. No Tab follows, so the click
    // itself must make the field convert its text to "$10.00".
    TypeText(L"10");
    Click(MainForm->BitBtn2);
    EXPECT_EQ(Text(MainForm->Hrly), L"$10.00");
    EXPECT_TRUE(IsWindowVisible(AboutBox->Handle()));
}

TEST_F(CalculatorWindow, EnterPressesTheFocusedButtonAndNothingElse) {
    TypeText(L"10");
    PressKey(VK_RETURN);
    // Still the text as typed: Enter neither converts the field nor presses the button from afar.
    EXPECT_EQ(Text(MainForm->Hrly), L"10");
    EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));
    // Five steps lead from Hrly over Dly, Wkly, Mnthly and Yrly to the button.
    for (int step = 0; step < 5; ++step) {
        PressKey(VK_TAB);
    }
    ASSERT_EQ(SettledFocus(MainForm->BitBtn2), MainForm->BitBtn2);
    PressKey(VK_RETURN);
    EXPECT_TRUE(IsWindowVisible(AboutBox->Handle()));
}

TEST_F(CalculatorWindow, SwitchingToAnotherWindowAndBackRunsNoExitHandler) {
    TypeText(L"10");
    // A second top-level window of this same thread plays the other program. Activating it takes
    // the focus from Hrly without moving it to another control of the calculator.
    const HWND other =
        CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                        600, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    Pump();
    EXPECT_EQ(SettledActiveWindow(other), other);
    SetForegroundWindow(MainForm->Handle());
    Pump();
    EXPECT_EQ(SettledFocus(MainForm->Hrly), MainForm->Hrly);
    // An exit handler would have rewritten this as "$10.00" and blanked the welcome message.
    EXPECT_EQ(Text(MainForm->Hrly), L"10");
    EXPECT_EQ(StatusLine(), L"Welcome to Paytrove");
    DestroyWindow(other);
    // Leaving the field for another control still runs it.
    PressKey(VK_TAB);
    EXPECT_EQ(Text(MainForm->Hrly), L"$10.00");
}

TEST_F(CalculatorWindow, HintsNameWhatEachControlDoes) {
    const HWND window = MainForm->Handle();
    for (HWND field :
         {MainForm->Hrly, MainForm->Dly, MainForm->Wkly, MainForm->Mnthly, MainForm->Yrly}) {
        EXPECT_EQ(HintOver(window, field), periodHint);
    }
    EXPECT_EQ(HintOver(window, MainForm->Tax), taxHint);
    EXPECT_EQ(HintOver(window, MainForm->BitBtn2), L"Who did this, and how you can use this");
    // The captions pass the pointer on to the window, which shows its rights notice; so does
    // the status bar.
    const std::wstring notice = HintOver(window, window);
    // Searching backwards from position 0 can match nowhere but at the start, so this asks whether
    // the notice begins with these words.
    EXPECT_EQ(notice.rfind(L"Copyright \u00a9", 0), 0u) << notice;
    EXPECT_EQ(HintOver(window, MainForm->StatusBar), notice);
    // HTTRANSPARENT makes the system offer the pointer to the window beneath, here the calculator.
    // The caption therefore has no hint of its own.
    EXPECT_EQ(SendMessageW(MainForm->Label1, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    EXPECT_EQ(HintOver(window, MainForm->Label1), L"");
}

// The hints show where the pointer rests: a control's own, or over a caption the window's.
TEST_F(CalculatorWindow, HintShowsWhereThePointerRests) {
    const HWND window = MainForm->Handle();
    const std::wstring notice = HintOver(window, window);
    // The hint member is a reference, so the strings must outlive the table; two are constants of
    // the file and notice is a local declared before it.
    const struct {
        HWND control;
        const std::wstring& hint;
    } rests[] = {
        {MainForm->Hrly, periodHint},
        {MainForm->Tax, taxHint},
        {MainForm->Label1, notice},
    };
    for (const auto& rest : rests) {
        RestPointerOn(rest.control);
        EXPECT_EQ(ShownHint(window), rest.hint);
    }
}

// Screen readers name an edit box by the static text right before it in the window's
// child order, and take the button's name from its caption.
TEST_F(CalculatorWindow, EachCaptionComesRightBeforeItsField) {
    std::vector<std::pair<std::wstring, std::wstring>> children;
    // GW_CHILD gives the first child and GW_HWNDNEXT the one after it in z-order, which is the
    // child order meant above.
    for (HWND child = GetWindow(MainForm->Handle(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.emplace_back(ClassName(child), Text(child));
    }
    // The sequence agrees with the Tab order: the button comes between the yearly field and the
    // tax bracket. The flag, a caption holding one space at the start, stands after the yearly
    // field, so it doesn't come between a field and its caption.
    const std::vector<std::pair<std::wstring, std::wstring>> expected{
        {L"Static", L"Hourly:"},
        {L"Edit", L""},
        {L"Static", L"Daily:"},
        {L"Edit", L""},
        {L"Static", L"Weekly:"},
        {L"Edit", L""},
        {L"Static", L"Monthly:"},
        {L"Edit", L""},
        {L"Static", L"Yearly:"},
        {L"Edit", L""},
        {L"Static", L" "},
        {L"Button", L"About"},
        {L"Static", L"Tax bracket (15%=15):"},
        {L"Edit", L""},
        {L"msctls_statusbar32", L"Welcome to Paytrove"},
    };
    EXPECT_EQ(children, expected);
}

} // namespace

/*
 * Drives the running calculator window with keys, clicks and window messages, and reads the
 * outcome back from the controls themselves. A text typed into a field counts once the focus moves
 * to another control; the field's exit handler then converts it and updates the amounts, the flag
 * and the status line, which the tests compare with the texts they expect. Expected places come
 * from the design table, moved by the room that captions measured in the live controls need.
 * MainForm and AboutBox are globals shared by the tests, so the fixture restarts the forms before
 * each one.
 */
#include "ErrorBoxWatcher.h"
#include "RoomChecks.h"
#include "WholeAmounts.h"
#include "WindowTestSupport.h"

#include "AboutWindow.h"
#include "Bell.h"
#include "CalculatorDesign.h"
#include "CalculatorWindow.h"
#include "CurrencySettings.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

namespace designed = design::calculator;

const design::Control& Designed(std::string_view name) {
    return ControlNamed(designed::window, name);
}
// Ten an hour at 8 hours a day, 5 days a week and 52 weeks a year: 10 x 8 = 80, 80 x 5 = 400, 400
// x 52 = 20,800, and a month is a twelfth of the year, 20,800 / 12 = 1,733.33.
const std::array<std::wstring, 5> tenAnHour{L"$10.00", L"$80.00", L"$400.00", L"$1,733.33",
                                            L"$20,800.00"};

class CalculatorWindow : public testing::Test {
protected:
    // One test's entries, bracket and focus must not reach the next, which counts on blank fields
    // and on the focus being where the design first puts it.
    void SetUp() override { RestartForms(); }
};

TEST_F(CalculatorWindow, StartsReadyForTheHourlyAmount) {
    EXPECT_EQ(ClassName(MainForm->Handle()), DesignText(designed::window.className));
    EXPECT_EQ(Text(MainForm->Handle()), DesignText(designed::window.caption));
    for (HWND field : {MainForm->Hrly, MainForm->Dly, MainForm->Wkly, MainForm->Mnthly,
                       MainForm->Yrly, MainForm->Tax}) {
        EXPECT_EQ(Text(field), L"");
    }
    // With no amount to describe, the flag holds one space, not an empty text.
    EXPECT_EQ(Text(MainForm->Flag), L" ");
    EXPECT_EQ(StatusLine(), DesignText(Designed("StatusBar").text));
    const HWND first = CalculatorControl(designed::window.firstFocus);
    EXPECT_EQ(SettledFocus(first), first);
    EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));
    EXPECT_FALSE(MainForm->Model().SalaryValid());
    EXPECT_NE(GetClassLongPtrW(MainForm->Handle(), GCLP_HICON), 0u);
}

// The design's places, moved by the room the captions lack in Wine's stand-in font.
design::RoomyWindow DesignedWithRoom() {
    return caption_room::DesignWithRoom(designed::window, CalculatorControl, MainForm->Dpi());
}

TEST_F(CalculatorWindow, LaysOutEveryControlAtItsPlace) {
    // Tops and heights are compared below with the design's plain numbers, which hold at 96 pixels
    // per inch only, so another scale stops the test here.
    ASSERT_EQ(MainForm->Dpi(), 96) << "the tests run on a screen of 96 pixels per inch";
    const design::RoomyWindow roomy = DesignedWithRoom();
    std::printf("[ room     ] the calculator window is %d pixels wider than designed\n",
                roomy.clientWidth - designed::window.clientWidth);
    for (const design::Control& expected : designed::controls) {
        const RECT place = PlaceInParent(CalculatorControl(expected.name));
        const ControlPlace roomyPlace = roomy.PlaceOf(designed::window, expected.name);
        EXPECT_EQ(place.left, roomyPlace.left) << expected.name;
        // Room for captions is made sideways only: left edges and widths are compared with the
        // roomy places, tops and heights with the design itself.
        EXPECT_EQ(place.top, expected.top) << expected.name;
        // Labels size themselves to their captions.
        if (expected.kind != design::Kind::Label) {
            EXPECT_EQ(place.right - place.left, roomyPlace.width) << expected.name;
            EXPECT_EQ(place.bottom - place.top, expected.height) << expected.name;
        }
    }
    RECT client;
    GetClientRect(MainForm->Handle(), &client);
    EXPECT_EQ(client.right, roomy.clientWidth);
    EXPECT_EQ(client.bottom, designed::window.clientHeight);
    RECT outer;
    GetWindowRect(MainForm->Handle(), &outer);
    EXPECT_EQ(outer.left, designed::window.left);
    EXPECT_EQ(outer.top, designed::window.top);
    // The two style bits below are right only for a resizable window, so a design changed to a
    // fixed one stops the test before them.
    ASSERT_TRUE(designed::window.resizable);
    EXPECT_TRUE(GetWindowLongW(MainForm->Handle(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_TRUE(GetWindowLongW(MainForm->StatusBar, GWL_STYLE) & SBARS_SIZEGRIP);
}

TEST_F(CalculatorWindow, NoCaptionIsCutOrCovered) {
    ExpectRoomForEveryCaption(MainForm->Handle(), designed::window, CalculatorControl);
}

TEST_F(CalculatorWindow, AmountsAreWholeInTheirFields) {
    ExpectAmountsWholeInTheirFields();
}

TEST_F(CalculatorWindow, AmountsThatFitLeaveTheLayoutAsItIs) {
    const design::RoomyWindow roomy = DesignedWithRoom();
    Enter(MainForm->Hrly, L"10");
    // Places that stay put prove something only if the amounts really stand in the fields, so that
    // is made certain first.
    ASSERT_EQ(FieldTexts(), tenAnHour);
    for (const design::Control& expected : designed::controls) {
        const RECT place = PlaceInParent(CalculatorControl(expected.name));
        const ControlPlace roomyPlace = roomy.PlaceOf(designed::window, expected.name);
        EXPECT_EQ(place.left, roomyPlace.left) << expected.name;
        if (expected.kind != design::Kind::Label) {
            EXPECT_EQ(place.right - place.left, roomyPlace.width) << expected.name;
        }
    }
    RECT client;
    GetClientRect(MainForm->Handle(), &client);
    EXPECT_EQ(client.right, roomy.clientWidth);
}

TEST_F(CalculatorWindow, TheFontsAreTheLayoutsAtItsScale) {
    // The height and weight in the form design::Font gives them. A negative lfHeight is the height
    // of the characters, so -13 comes back as 13, and weights from FW_BOLD up count as bold.
    const auto pixelHeight = [](HWND control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        return std::pair{int(-font.lfHeight), font.lfWeight >= FW_BOLD};
    };
    for (const design::Control& control : designed::controls) {
        const design::Font& font = control.font != nullptr ? *control.font : designed::window.font;
        EXPECT_EQ(pixelHeight(CalculatorControl(control.name)),
                  std::pair(font.pixelHeight, font.bold))
            << control.name;
    }

    // Moving to a screen at twice the scale doubles every place, size and font.
    RECT outer;
    GetWindowRect(MainForm->Handle(), &outer);
    // The suggested rectangle keeps the top left corner and doubles the size: a window of 400 by
    // 300 at (100, 50) would get right 100 + 2 x 400 = 900 and bottom 50 + 2 x 300 = 650.
    // WM_DPICHANGED carries it in lParam, and the new scale for both axes in wParam.
    RECT suggested{outer.left, outer.top, outer.left + 2 * (outer.right - outer.left),
                   outer.top + 2 * (outer.bottom - outer.top)};
    SendMessageW(MainForm->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    // The captions measured again at that scale, where the stand-in font's widths are not
    // twice its widths at the first.
    const ControlPlace designedHourly = DesignedWithRoom().PlaceOf(designed::window, "Hrly");
    // The expected place was worked out after the message, with the form's new Dpi, so it is
    // already in pixels of the new scale and is not doubled again.
    const RECT hourly = PlaceInParent(MainForm->Hrly);
    const RECT expected{designedHourly.left, designedHourly.top,
                        designedHourly.left + designedHourly.width,
                        designedHourly.top + designedHourly.height};
    EXPECT_TRUE(EqualRect(&hourly, &expected));
    // Doubling the design by hand checks the helper's place as well. The left edge cannot be
    // checked this way, since it contains room measured in the captions.
    EXPECT_EQ(expected.top, 2 * Designed("Hrly").top);
    EXPECT_EQ(expected.right - expected.left, 2 * Designed("Hrly").width);
    ExpectRoomForEveryCaption(MainForm->Handle(), designed::window, CalculatorControl);
    EXPECT_EQ(pixelHeight(MainForm->Hrly), std::pair(2 * designed::window.font.pixelHeight, false));
    EXPECT_EQ(pixelHeight(MainForm->Flag), std::pair(2 * designed::flagFont.pixelHeight, true));
    const RECT bar = PlaceInParent(MainForm->StatusBar);
    RECT client;
    GetClientRect(MainForm->Handle(), &client);
    EXPECT_EQ(bar.bottom - bar.top, 2 * Designed("StatusBar").height);
    EXPECT_EQ(bar.bottom, client.bottom);
}

TEST_F(CalculatorWindow, ResizingStretchesOnlyTheStatusBar) {
    const RECT hourly = PlaceInParent(MainForm->Hrly);
    const RECT button = PlaceInParent(MainForm->BitBtn2);
    RECT outer;
    GetWindowRect(MainForm->Handle(), &outer);
    // SWP_NOMOVE makes the two zeros count for nothing, so only the size changes. The frame keeps
    // its thickness, so the client area grows by the same 178 and 115 pixels, which the bar's
    // expected rectangle below relies on.
    SetWindowPos(MainForm->Handle(), nullptr, 0, 0, outer.right - outer.left + 178,
                 outer.bottom - outer.top + 115, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    const RECT hourlyAfter = PlaceInParent(MainForm->Hrly);
    const RECT buttonAfter = PlaceInParent(MainForm->BitBtn2);
    EXPECT_TRUE(EqualRect(&hourly, &hourlyAfter));
    EXPECT_TRUE(EqualRect(&button, &buttonAfter));
    // Docked to the bottom edge across the whole width, at its own height.
    const RECT bar = PlaceInParent(MainForm->StatusBar);
    const int width = DesignedWithRoom().clientWidth + 178;
    const int height = designed::window.clientHeight + 115;
    const RECT expected{0, height - Designed("StatusBar").height, width, height};
    EXPECT_TRUE(EqualRect(&bar, &expected));
    // The one panel reaches to the end of the bar.
    RECT panel{};
    SendMessageW(MainForm->StatusBar, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&panel));
    EXPECT_GT(panel.right, 380);
}

TEST_F(CalculatorWindow, TabGoesRoundTheFieldsAndTheButton) {
    // Round the chain from the first focus, back to it.
    std::vector<HWND> order;
    for (std::string_view name : design::TabChain(designed::window)) {
        order.push_back(CalculatorControl(name));
    }
    ASSERT_EQ(SettledFocus(order.front()), order.front());
    // Rotating by one puts the first stop last: A, B, C becomes B, C, A, the order in which Tab
    // reaches them from A.
    std::rotate(order.begin(), order.begin() + 1, order.end());
    for (HWND next : order) {
        PressKey(VK_TAB);
        EXPECT_EQ(SettledFocus(next), next) << ClassName(GetFocus());
    }
    // The focus now rests on the last entry, so the way back starts one before it: with B, C, A
    // that is C, then B. The Shift+Tab after the loop leads to A again.
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        PressKey(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(SettledFocus(*it), *it);
    }
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(SettledFocus(order.back()), order.back());
}

TEST_F(CalculatorWindow, KeyboardSelectsTheTextAndAClickPlacesTheCaret) {
    Enter(MainForm->Hrly, L"10");
    EXPECT_EQ(SettledFocus(MainForm->Dly), MainForm->Dly);
    EXPECT_EQ(Selection(MainForm->Dly), std::pair(0, 6)); // "$80.00", written as it was entered
    Click(MainForm->Wkly, {5, 10});
    EXPECT_EQ(SettledFocus(MainForm->Wkly), MainForm->Wkly);
    // Equal ends mean a caret with nothing selected, where Tab selected the whole text above.
    const auto [first, end] = Selection(MainForm->Wkly);
    EXPECT_EQ(first, end);
}

TEST_F(CalculatorWindow, ConvertsAnEntryIntoAllFivePeriods) {
    struct Case {
        // A pointer to member names the field, so its handle is looked up in MainForm when the
        // entry is typed.
        HWND TMainForm::*field;
        std::wstring entry;
        std::array<std::wstring, 5> texts;
    };
    const Case cases[] = {
        {&TMainForm::Hrly, L"10", tenAnHour},
        {&TMainForm::Yrly,
         L"-20800",
         {L"($10.00)", L"($80.00)", L"($400.00)", L"($1,733.33)", L"($20,800.00)"}},
    };
    // The second row comes from the yearly side and from below zero: -20,800 / 52 / 5 / 8 = -10,
    // with each amount written in brackets instead of with a minus sign.
    for (const Case& entry : cases) {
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
    // This bracket earns a remark in the status line, which gives the first rejected entry
    // something to blank.
    Enter(MainForm->Tax, L"45");
    EXPECT_EQ(StatusLine(), L"Where do you live, Sweden?");
    const auto net = FieldTexts();
    const int beeps = BeepsRung();
    // The first text is one the program itself writes, yet it is refused like the others. A
    // refused text stays in its field, while the hourly amount and the flag keep what the last
    // accepted entry gave.
    for (const std::wstring text : {L"$80.00", L"1,000", L"12.", L"", L"abc"}) {
        Enter(MainForm->Dly, text);
        EXPECT_EQ(StatusLine(), L" ");
        EXPECT_EQ(Text(MainForm->Dly), text);
        EXPECT_EQ(Text(MainForm->Hrly), net[0]);
        EXPECT_EQ(Text(MainForm->Flag), L"Net Income");
    }
    EXPECT_EQ(BeepsRung(), beeps);
}

// Passing through a field must not read its text back as a new entry, or amounts would lose what
// rounding hides and net amounts would be taken for gross ones.
TEST_F(CalculatorWindow, RoundsOfTabChangeNoAmount) {
    // Where the program's own texts read as entries: without a currency symbol or decimals,
    // as under the C locale, and in E-notation under any settings.
    struct Case {
        CurrencySettings settings;
        std::wstring hourly;
        std::wstring bracket;
    };
    const CurrencySettings noSymbol{"", 0, 0, ",", ".", 0};
    const Case cases[] = {
        {noSymbol, L"10", L"10"},
        {noSymbol, L"10.5", L""},
        {{"$", 0, 0, ",", ".", 2}, L"1e20", L"10"},
    };
    // As many Tabs as there are stops lead round to the same field, so every loop below ends where
    // it began.
    const std::size_t stops = design::TabChain(designed::window).size();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.hourly);
        RestartForms();
        // Set before the first entry, so that the amounts are written with the row's settings.
        ProcessCurrencySettings() = row.settings;
        Enter(MainForm->Hrly, row.hourly);
        Enter(MainForm->Tax, row.bracket);
        const auto shown = FieldTexts();
        // Rounded texts can hide a small change, so the model's figures are kept for comparison
        // too.
        const GrossFigures gross = MainForm->Model().Gross();
        for (int round = 0; round < 2; ++round) {
            for (std::size_t stop = 0; stop < stops; ++stop) {
                PressKey(VK_TAB);
            }
            for (std::size_t stop = 0; stop < stops; ++stop) {
                PressKey(VK_TAB, {VK_SHIFT});
            }
            EXPECT_EQ(FieldTexts(), shown);
            EXPECT_EQ(MainForm->Model().Gross(), gross);
            EXPECT_EQ(StatusLine(), L" ");
        }
        // Typed again, the very text the program wrote is an entry, rounded as it shows.
        Enter(MainForm->Hrly, shown[0]);
        // In the first row 10 less 10 % shows as 9, and 9 typed in is a new gross amount. In the
        // second, 10.5 shows without its half. The change proves that the text is acceptable as an
        // entry, so the steady figures above are not due to a refusal.
        EXPECT_NE(MainForm->Model().Gross(), gross);
    }
}

TEST_F(CalculatorWindow, TheBracketTurnsAmountsNetAndBack) {
    Enter(MainForm->Hrly, L"10");
    Enter(MainForm->Tax, L"15");
    // 10 x 0.85 = 8.50, and 20,800 x 0.85 = 17,680.
    EXPECT_EQ(Text(MainForm->Hrly), L"$8.50");
    EXPECT_EQ(Text(MainForm->Yrly), L"$17,680.00");
    EXPECT_EQ(Text(MainForm->Flag), L"Net Income");
    // Tab from the bracket goes round to the hourly field.
    EXPECT_EQ(SettledFocus(MainForm->Hrly), MainForm->Hrly);
    // An emptied bracket is accepted and brings the gross amounts back, unlike an emptied amount,
    // which is refused.
    Enter(MainForm->Tax, L"");
    EXPECT_EQ(FieldTexts(), tenAnHour);
    EXPECT_EQ(Text(MainForm->Flag), L"Gross Income");
    EXPECT_EQ(StatusLine(), L" ");
}

TEST_F(CalculatorWindow, ReportsWithTheSystemBeep) {
    const int beeps = BeepsRung();
    Enter(MainForm->Tax, L"15");
    EXPECT_EQ(StatusLine(), L"Salary data isn't valid.");
    EXPECT_EQ(BeepsRung(), beeps + 1);
    EXPECT_EQ(Text(MainForm->Flag), L" ");

    // The bracket typed before the first amount already gives net amounts.
    Enter(MainForm->Hrly, L"10");
    EXPECT_EQ(Text(MainForm->Flag), L"Net Income");
    const auto net = FieldTexts();
    Enter(MainForm->Tax, L"15%");
    // An invalid bracket is named and rings the beep, while an invalid amount is passed over in
    // silence. The amounts stay net of the earlier 15.
    EXPECT_EQ(StatusLine(), L"15% is not a valid entry.");
    EXPECT_EQ(BeepsRung(), beeps + 2);
    EXPECT_EQ(FieldTexts(), net);
}

TEST_F(CalculatorWindow, AnErrorShowsTheErrorBoxAndTheProgramGoesOn) {
    Enter(MainForm->Hrly, L"10");
    std::vector<SeenBox> boxes;
    {
        // The box keeps this thread in its own message loop until it closes, so the watcher must
        // be running before Tab brings the box up. The end of the scope joins its thread before
        // the checks.
        ErrorBoxWatcher watcher;
        Click(MainForm->Dly);
        // The click leaves only a caret, so Home and Shift+End select the old amount for the
        // typing to replace.
        PressKey(VK_HOME);
        PressKey(VK_END, {VK_SHIFT});
        // 2e38 fits a single-precision number, which reaches about 3.4e38, but five days of it,
        // 1e39, do not.
        TypeText(L"2e38");
        PressKey(VK_TAB);
        // The bound lets a box that never comes fail the size check below instead of hanging the
        // test.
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
    EXPECT_TRUE(boxes[0].calculatorDisabled);
    EXPECT_TRUE(boxes[0].aboutBoxDisabled);
    // The handler ended at the error: the status line was blanked, nothing else changed.
    EXPECT_EQ(StatusLine(), L" ");
    EXPECT_EQ(Text(MainForm->Dly), L"2e38");
    EXPECT_EQ(Text(MainForm->Hrly), L"$10.00");
    EXPECT_TRUE(IsWindowEnabled(MainForm->Handle()));
    EXPECT_EQ(SettledActiveWindow(MainForm->Handle()), MainForm->Handle());
    EXPECT_EQ(SettledFocus(MainForm->Wkly), MainForm->Wkly);
    // The program goes on.
    Enter(MainForm->Yrly, L"52000");
    // 52,000 / 52 / 5 / 8 = 25.
    EXPECT_EQ(Text(MainForm->Hrly), L"$25.00");
}

TEST_F(CalculatorWindow, ClickingTheButtonRunsTheExitHandlerFirst) {
    TypeText(L"10");
    // No Tab comes before the click: the button taking the focus is what makes the typed text
    // leave its field.
    Click(MainForm->BitBtn2);
    EXPECT_EQ(Text(MainForm->Hrly), L"$10.00");
    EXPECT_TRUE(IsWindowVisible(AboutBox->Handle()));
}

TEST_F(CalculatorWindow, EnterPressesTheFocusedButtonAndNothingElse) {
    TypeText(L"10");
    PressKey(VK_RETURN);
    // The bare "10" shows that Enter did not run the field's exit handler.
    EXPECT_EQ(Text(MainForm->Hrly), L"10");
    EXPECT_FALSE(IsWindowVisible(AboutBox->Handle()));
    for (int step = 0; step < 5; ++step) {
        PressKey(VK_TAB);
    }
    ASSERT_EQ(SettledFocus(MainForm->BitBtn2), MainForm->BitBtn2);
    PressKey(VK_RETURN);
    EXPECT_TRUE(IsWindowVisible(AboutBox->Handle()));
}

TEST_F(CalculatorWindow, SwitchingToAnotherWindowAndBackRunsNoExitHandler) {
    TypeText(L"10");
    const HWND other =
        CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                        600, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The focus leaves the field here too, but with the whole window. That must not count as
    // leaving the field, so the typed text and the greeting stay as they are.
    SetForegroundWindow(other);
    Pump();
    EXPECT_EQ(SettledActiveWindow(other), other);
    SetForegroundWindow(MainForm->Handle());
    Pump();
    EXPECT_EQ(SettledFocus(MainForm->Hrly), MainForm->Hrly);
    EXPECT_EQ(Text(MainForm->Hrly), L"10");
    EXPECT_EQ(StatusLine(), L"Welcome to Paytrove");
    DestroyWindow(other);
    // Leaving the field for another control still runs it.
    PressKey(VK_TAB);
    EXPECT_EQ(Text(MainForm->Hrly), L"$10.00");
}

TEST_F(CalculatorWindow, HintsNameWhatEachControlDoes) {
    const HWND window = MainForm->Handle();
    // The captions pass the pointer on to the window, which shows its rights notice; so does
    // the status bar.
    const std::wstring notice = HintOver(window, window);
    // Searching backwards from position 0 can match only there, so this asks whether the notice
    // begins with the text.
    EXPECT_EQ(notice.rfind(L"Copyright \u00a9", 0), 0u) << notice;
    for (const design::Control& control : designed::controls) {
        const HWND handle = CalculatorControl(control.name);
        if (!control.hint.empty()) {
            EXPECT_EQ(HintOver(window, handle), DesignText(control.hint)) << control.name;
        } else if (control.kind == design::Kind::Label) {
            // HTTRANSPARENT passes the pointer to the window beneath the caption, which is why the
            // caption itself has no hint.
            EXPECT_EQ(SendMessageW(handle, WM_NCHITTEST, 0, 0), HTTRANSPARENT) << control.name;
            EXPECT_EQ(HintOver(window, handle), L"") << control.name;
        } else {
            EXPECT_EQ(HintOver(window, handle), notice) << control.name;
        }
    }
}

// The hints show where the pointer rests: a control's own, or over a caption the window's.
TEST_F(CalculatorWindow, HintShowsWhereThePointerRests) {
    const HWND window = MainForm->Handle();
    const std::wstring notice = HintOver(window, window);
    const std::wstring periodHint = DesignText(designed::periodHint);
    const std::wstring taxHint = DesignText(designed::taxHint);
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
        EXPECT_EQ(ShownHint(window, rest.hint), rest.hint);
    }
}

// Screen readers name an edit box by the static text right before it in the window's
// child order, and take the button's name from its caption.
TEST_F(CalculatorWindow, EachCaptionComesRightBeforeItsField) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(MainForm->Handle(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    // A control's index among the children; one that is missing gets the index past the last.
    const auto at = [&children](HWND control) {
        return std::find(children.begin(), children.end(), control) - children.begin();
    };
    const std::map<design::Kind, std::wstring> classes = {
        {design::Kind::Label, L"Static"},
        {design::Kind::Edit, L"Edit"},
        {design::Kind::GlyphButton, L"Button"},
        {design::Kind::StatusBar, L"msctls_statusbar32"},
    };
    // Equal counts rule out a child window that the design does not list.
    EXPECT_EQ(children.size(), std::size(designed::controls));
    for (const design::Control& control : designed::controls) {
        const HWND handle = CalculatorControl(control.name);
        // A kind missing from the map makes at() throw, which fails the test.
        EXPECT_EQ(ClassName(handle), classes.at(control.kind)) << control.name;
        EXPECT_EQ(Text(handle), DesignText(control.text)) << control.name;
        if (!control.label.empty()) {
            EXPECT_EQ(at(CalculatorControl(control.label)) + 1, at(handle)) << control.name;
        }
    }
    // The controls that take the focus come in their tab order.
    std::vector<std::ptrdiff_t> places;
    for (std::string_view name : design::TabChain(designed::window)) {
        places.push_back(at(CalculatorControl(name)));
    }
    // Sorted is enough, since captions stand between the fields in the child order.
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
}

} // namespace

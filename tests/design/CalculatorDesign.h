/*
 * Describes the calculator window as constant data: its hints, fonts, controls and outer frame.
 * The control table points to the fonts and names its own labels, and the window record at the end
 * takes in that table. Controls are tied together by name strings, so a renamed control has to be
 * changed wherever its name is repeated.
 */
#pragma once

#include "WindowDesign.h"

// The calculator window as designed.
namespace design::calculator {

inline constexpr std::string_view periodHint = "Enter a value then hit <tab> to recalculate";
inline constexpr std::string_view taxHint =
    "Press <tab> to calculate net income, clear to reinstate gross income";
inline constexpr std::string_view aboutHint = "Who did this, and how you can use this";

// The control table keeps pointers to these fonts, which a constexpr table can do only because
// they have static storage.
inline constexpr Font flagFont{"MS Sans Serif", 8, true};
inline constexpr Font statusFont{"MS Sans Serif", 8};

// The five period fields in the order the program walks the periods: hourly, daily,
// weekly, monthly, yearly.
inline constexpr std::string_view periodFields[] = {"Hrly", "Dly", "Wkly", "Mnthly", "Yrly"};

// Tab positions are given by number, not by row order: the button has 5 and Tax 6, though Tax is
// listed first. Each edit field names the label beside it, and the names in periodFields must
// match the rows here.
inline constexpr Control controls[] = {
    {"Label1", Kind::Label, "", 2, 13, 33, 13, "Hourly:"},
    {"Hrly", Kind::Edit, "", 42, 10, 55, 21, "", periodHint, "Hourly", "Label1", 0},
    {"Label2", Kind::Label, "", 117, 13, 26, 13, "Daily:"},
    {"Dly", Kind::Edit, "", 156, 10, 64, 21, "", periodHint, "Daily", "Label2", 1},
    {"Label3", Kind::Label, "", 2, 42, 39, 13, "Weekly:"},
    {"Wkly", Kind::Edit, "", 42, 40, 71, 21, "", periodHint, "Weekly", "Label3", 2},
    {"Label4", Kind::Label, "", 117, 42, 40, 13, "Monthly:"},
    {"Mnthly", Kind::Edit, "", 156, 40, 83, 21, "", periodHint, "Monthly", "Label4", 3},
    {"Label5", Kind::Label, "", 2, 71, 32, 13, "Yearly:"},
    {"Yrly", Kind::Edit, "", 42, 69, 87, 21, "", periodHint, "Yearly", "Label5", 4},
    // Shows nothing until the first amount, and then whether the amounts are gross or net.
    {"Flag", Kind::Label, "", 135, 72, 5, 13, " ", "", "", "", noTabStop, &flagFont,
     "Gross or net"},
    {"Label6", Kind::Label, "", 2, 105, 107, 13, "Tax bracket (15%=15):"},
    {"Tax", Kind::Edit, "", 110, 101, 43, 21, "", taxHint, "Tax bracket", "Label6", 6},
    {"BitBtn2", Kind::GlyphButton, "", 168, 99, 65, 25, "About", aboutHint, "About", "", 5},
    {"StatusBar", Kind::StatusBar, "", 0, 126, 242, 19, "Welcome to Paytrove", "", "Status", "",
     noTabStop, &statusFont},
};

// The client size fits the status bar: its top 126 plus height 19 gives 145, and its width is the
// full 242. The focus starts on the field with tab position 0. Designated initializers must keep
// the order in which Window declares its members.
inline constexpr Window window{
    .className = "TMainForm",
    .caption = "Paytrove",
    .screenCentred = false,
    .left = 200,
    .top = 111,
    .clientWidth = 242,
    .clientHeight = 145,
    .resizable = true,
    .font = {"MS Sans Serif", 11},
    .firstFocus = "Hrly",
    .controls = controls,
};

} // namespace design::calculator

#pragma once

#include "PayPeriods.h"
#include "ProgramIdentity.h"
#include "RightsNotice.h"
#include "WindowLayout.h"

// The calculator window: five period fields, the tax bracket, the gross/net label, the About
// button and the status line.
namespace calculator_layout {

inline constexpr std::string_view periodHint = "Enter a value then hit <tab> to recalculate";
inline constexpr std::string_view taxHint =
    "Press <tab> to calculate net income, clear to reinstate gross income";
inline constexpr std::string_view aboutHint = "Who did this, and how you can use this";

inline constexpr FontLayout flagFont{"MS Sans Serif", 8, true};
inline constexpr FontLayout statusFont{"MS Sans Serif", 8};

// The About button's picture: two square glyphs side by side, normal then disabled, whose
// bottom-left pixel's colour is drawn transparent, each glyphSide pixels square; the caption
// stands glyphSpacing pixels right of it.
inline constexpr std::string_view aboutGlyph = "AboutGlyph";
using ::glyphSide;
using ::glyphSpacing;

inline constexpr ControlLayout controls[] = {
    {"Label1", ControlKind::Label, "", 2, 13, 33, 13, NamesOf(Period::hourly).caption},
    {"Hrly", ControlKind::Edit, "", 42, 10, 55, 21, "", periodHint,
     NamesOf(Period::hourly).fieldName, "", nullptr, 0},
    {"Label2", ControlKind::Label, "", 117, 13, 26, 13, NamesOf(Period::daily).caption},
    {"Dly", ControlKind::Edit, "", 156, 10, 64, 21, "", periodHint,
     NamesOf(Period::daily).fieldName, "", nullptr, 1},
    {"Label3", ControlKind::Label, "", 2, 42, 39, 13, NamesOf(Period::weekly).caption},
    {"Wkly", ControlKind::Edit, "", 42, 40, 71, 21, "", periodHint,
     NamesOf(Period::weekly).fieldName, "", nullptr, 2},
    {"Label4", ControlKind::Label, "", 117, 42, 40, 13, NamesOf(Period::monthly).caption},
    {"Mnthly", ControlKind::Edit, "", 156, 40, 83, 21, "", periodHint,
     NamesOf(Period::monthly).fieldName, "", nullptr, 3},
    {"Label5", ControlKind::Label, "", 2, 71, 32, 13, NamesOf(Period::yearly).caption},
    {"Yrly", ControlKind::Edit, "", 42, 69, 87, 21, "", periodHint,
     NamesOf(Period::yearly).fieldName, "", nullptr, 4},
    // The gross/net label shows nothing until the first amount; it sizes itself to its text.
    {"Flag", ControlKind::Label, "", 135, 72, 5, 13, " ", "", "", "Gross or net", &flagFont},
    {"BitBtn2", ControlKind::GlyphButton, "", 168, 99, 65, 25, "About", aboutHint, "About", "",
     nullptr, 5},
    {"Label6", ControlKind::Label, "", 2, 105, 107, 13, "Tax bracket (15%=15):"},
    {"Tax", ControlKind::Edit, "", 110, 101, 43, 21, "", taxHint, "Tax bracket", "", nullptr, 6},
    {"StatusBar", ControlKind::StatusBar, "", 0, 126, 242, 19, "", "", "Status", "", &statusFont},
};

inline constexpr WindowLayout window{
    .className = "TMainForm",
    .caption = programName,
    .placement = Placement::AsLaidOut,
    .left = 200,
    .top = 111,
    .clientWidth = 242,
    .clientHeight = 145,
    .resizable = true,
    .font = formFont,
    .hint = rightsNotice,
    .controls = controls,
};

static_assert(TabOrderFollowsListOrder(controls));
static_assert(CaptionsComeRightBeforeTheirFields(controls));

} // namespace calculator_layout

#pragma once

#include "PayPeriods.h"
#include "ProgramIdentity.h"
#include "RightsNotice.h"
#include "WindowLayout.h"

// The calculator window: five period fields, the tax bracket, the gross/net label, the About
// button and the status line.
namespace calculator_layout {

// TRANSLATORS: The hint over each of the five period fields; screen readers read it as the
// field's description. One line of about 60 characters.
inline constexpr std::string_view periodHint = N_("Enter a value then hit <tab> to recalculate");
inline constexpr std::string_view taxHint =
    // TRANSLATORS: The hint over the tax-bracket field; screen readers read it as the field's
    // description. One line of about 70 characters.
    N_("Press <tab> to calculate net income, clear to reinstate gross income");
// TRANSLATORS: The hint over the About button; screen readers read it as the button's
// description. One line of about 60 characters.
inline constexpr std::string_view aboutHint = N_("Who did this, and how you can use this");

// TRANSLATORS: Read by screen readers as the description of the label that shows "Gross
// Income" or "Net Income".
inline constexpr std::string_view flagDescription = NC_("accessible description", "Gross or net");
// TRANSLATORS: The caption of the button that opens the about window, beside a small picture,
// and its name for screen readers. About 8 characters fit.
inline constexpr std::string_view about = NC_("button", "About");
// TRANSLATORS: The caption in front of the tax-bracket field: the bracket is given in percent,
// 15 for 15 %. About 107 pixels, some 21 characters, fit.
inline constexpr std::string_view taxCaption = N_("Tax bracket (15%=15):");
// TRANSLATORS: Read by screen readers as the name of the tax-bracket field.
inline constexpr std::string_view taxName = NC_("field name", "Tax bracket");
// TRANSLATORS: Read by screen readers as the name of the status line at the window's foot.
inline constexpr std::string_view statusName = NC_("accessible name", "Status");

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
    {"Flag", ControlKind::Label, "", 135, 72, 5, 13, " ", "", "", flagDescription, &flagFont},
    {"BitBtn2", ControlKind::GlyphButton, "", 168, 99, 65, 25, about, aboutHint, about, "", nullptr,
     5},
    {"Label6", ControlKind::Label, "", 2, 105, 107, 13, taxCaption},
    {"Tax", ControlKind::Edit, "", 110, 101, 43, 21, "", taxHint, taxName, "", nullptr, 6},
    {"StatusBar", ControlKind::StatusBar, "", 0, 126, 242, 19, "", "", statusName, "", &statusFont},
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

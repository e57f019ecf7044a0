#pragma once

#include "RightsNotice.h"
#include "TextMarkers.h"
#include "WindowLayout.h"

// The about window: name, version, rights notice, a picture and a distribution notice.
namespace about_layout {

// The texts that name the program take its name and version in their placeholders
// (LayoutText.h).
// TRANSLATORS: The about window's title, in bold italic red beside the picture's top: %s is
// the program's name, the second %s its version ("Paytrove v1.0"). About 24 characters fit.
inline constexpr std::string_view productName = N_("%s v%s");
// TRANSLATORS: How screen readers say the about window's title: the program's name, then its
// version.
inline constexpr std::string_view spokenProductName = N_("%s version %s");

// TRANSLATORS: The hint over the distribution notice in the about window. One line of about
// 60 characters.
inline constexpr std::string_view memoHint = N_("Do I have to pay for this? Can I copy this?");

inline constexpr std::string_view distributionNotice =
    // TRANSLATORS: The distribution notice at the foot of the about window, in a box of three
    // lines that scrolls; %s is the program's name.
    N_("%s is free: nobody has to pay for it, at home or at work. "
       "You may copy it and give it to anyone you like, as long as you pass it on whole and "
       "unchanged and ask nothing for it. "
       "It comes as it is, without any warranty: check the figures that matter to you before "
       "you rely on them.");

inline constexpr FontLayout productFont{"Arial", 21, true, true, 0xFF0000};

// The picture is drawn at its own size from the image's top-left corner; the image's
// bounds cut off its bottom rows and leave a strip of panel on its right. Its hint is the
// picture's caption, which comes with the picture.
inline constexpr std::string_view picture = "AboutImg";

// TRANSLATORS: Read by screen readers as the name of the about window's picture.
inline constexpr std::string_view pictureName = NC_("accessible name", "Picture");
// TRANSLATORS: Read by screen readers as the name of the about window's distribution notice.
inline constexpr std::string_view memoName = NC_("accessible name", "Distribution notice");

inline constexpr ControlLayout controls[] = {
    {"Panel1", ControlKind::Panel, "", 8, 8, 377, 337},
    {"ProductName", ControlKind::Label, "Panel1", 63, 16, 222, 24, productName, "",
     spokenProductName, "", &productFont},
    {"n1", ControlKind::Label, "Panel1", 63, 40, 252, 13, rightsNotice},
    {"AboutImg", ControlKind::Image, "Panel1", 24, 72, 329, 257, "", "", pictureName},
    // TRANSLATORS: The button that closes the about window; read by screen readers as its
    // name as well. About 10 characters fit.
    {"OKButton", ControlKind::DefaultButton, "", 7, 356, 75, 25, N_("OK"), "", N_("OK"), "",
     nullptr, 0},
    {"Memo1", ControlKind::Memo, "", 104, 352, 281, 32, distributionNotice, memoHint, memoName, "",
     nullptr, 1},
};

// TRANSLATORS: The about window's title bar: %s is the program's name. About 30 characters
// fit.
inline constexpr std::string_view caption = N_("About %s");

inline constexpr WindowLayout window{
    .className = "TAboutBox",
    .caption = caption,
    .placement = Placement::ScreenCentred,
    .left = 0,
    .top = 0,
    .clientWidth = 395,
    .clientHeight = 393,
    .resizable = false,
    .font = formFont,
    .hint = "",
    .controls = controls,
};

static_assert(TabOrderFollowsListOrder(controls));

} // namespace about_layout

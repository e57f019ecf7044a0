#pragma once

#include "JoinedText.h"
#include "ProgramIdentity.h"
#include "RightsNotice.h"
#include "WindowLayout.h"

// The about window: name, version, rights notice, a picture and a distribution notice.
namespace about_layout {

// The product name, which the program's version follows: "Paytrove v1.0"; and how screen
// readers say it.
inline constexpr std::string_view versionMark = " v";
inline constexpr std::string_view spokenVersionMark = " version ";
inline constexpr std::string_view productName = joinedText<programName, versionMark>;
inline constexpr std::string_view spokenProductName = joinedText<programName, spokenVersionMark>;

inline constexpr std::string_view memoHint = "Do I have to pay for this? Can I copy this?";

// The distribution notice, after the program's name.
inline constexpr std::string_view distributionTerms =
    " is free: nobody has to pay for it, at home or at work. "
    "You may copy it and give it to anyone you like, as long as you pass it on whole and "
    "unchanged and ask nothing for it. "
    "It comes as it is, without any warranty: check the figures that matter to you before "
    "you rely on them.";
inline constexpr std::string_view distributionNotice = joinedText<programName, distributionTerms>;

inline constexpr FontLayout productFont{"Arial", 21, true, true, 0xFF0000};

// The picture is drawn at its own size from the image's top-left corner; the image's
// bounds cut off its bottom rows and leave a strip of panel on its right. Its hint is the
// picture's caption, which comes with the picture.
inline constexpr std::string_view picture = "AboutImg";

inline constexpr ControlLayout controls[] = {
    {"Panel1", ControlKind::Panel, "", 8, 8, 377, 337},
    {"ProductName", ControlKind::Label, "Panel1", 63, 16, 222, 24, productName, "",
     spokenProductName, "", &productFont},
    {"n1", ControlKind::Label, "Panel1", 63, 40, 252, 13, rightsNotice},
    {"AboutImg", ControlKind::Image, "Panel1", 24, 72, 329, 257, "", "", "Picture"},
    {"OKButton", ControlKind::DefaultButton, "", 7, 356, 75, 25, "OK", "", "OK", "", nullptr, 0},
    {"Memo1", ControlKind::Memo, "", 104, 352, 281, 32, distributionNotice, memoHint,
     "Distribution notice", "", nullptr, 1},
};

inline constexpr std::string_view captionStart = "About ";

inline constexpr WindowLayout window{
    .className = "TAboutBox",
    .caption = joinedText<captionStart, programName>,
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

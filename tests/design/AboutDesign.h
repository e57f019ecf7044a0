#pragma once

#include "WindowDesign.h"

// The about window as designed.
namespace design::about {

inline constexpr Font productFont{"Arial", 21, true, true};

inline constexpr std::string_view memoHint = "Do I have to pay for this? Can I copy this?";
inline constexpr std::string_view pictureCaption =
    "A piggy bank greets the sunrise over the savings hills";

// The picture inside the image: drawn at its own size from the image's corner, so that the
// image's bounds cut off its bottom rows and leave a strip of panel at its right.
inline constexpr int pictureWidth = 325;
inline constexpr int pictureHeight = 260;

inline constexpr Control controls[] = {
    {"Panel1", Kind::Panel, "", 8, 8, 377, 337},
    {"ProductName", Kind::Label, "Panel1", 63, 16, 222, 24, "Paytrove v1.0", "",
     "Paytrove version 1.0", "", noTabStop, &productFont},
    {"n1", Kind::Label, "Panel1", 63, 40, 252, 13},
    {"AboutImg", Kind::Image, "Panel1", 24, 72, 329, 257, "", pictureCaption, "Picture"},
    {"OKButton", Kind::Button, "", 7, 356, 75, 25, "OK", "", "OK", "", 1},
    {"Memo1", Kind::Memo, "", 104, 352, 281, 32, "", memoHint, "Distribution notice", "", 2},
};

inline constexpr Window window{
    .className = "TAboutBox",
    .caption = "About Paytrove",
    .screenCentred = true,
    .left = 0,
    .top = 0,
    .clientWidth = 395,
    .clientHeight = 393,
    .resizable = false,
    .font = {"MS Sans Serif", 11},
    .firstFocus = "OKButton",
    .controls = controls,
};

} // namespace design::about

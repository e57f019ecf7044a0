/*
 * Two unrelated tables of cases: where a window of a given outer size is centred on a screen, and
 * which caption is read from a picture's text.
 */
#include "PictureCaption.h"
#include "ScreenPlacement.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Half the spare pixels, rounded down, are added to the screen's own origin: 800 - 399 = 401 gives
// 200, and on the screen at -900, (900 - 422) / 2 = 239 gives -661. Negative spare counts as none,
// separately for each axis.
TEST(WindowPlacement, CentringRoundsDownAndStaysOnScreen) {
    struct Case {
        const char* name;
        ScreenRect screen;
        int outerWidth;
        int outerHeight;
        int x;
        int y;
    };
    const Case cases[] = {
        {"odd spare pixels", {0, 0, 800, 600}, 399, 397, 200, 101},
        {"even spare pixels", {0, 0, 1280, 1024}, 400, 424, 440, 300},
        {"exact fit", {0, 0, 395, 393}, 395, 393, 0, 0},
        {"screen too narrow", {0, 0, 300, 1024}, 403, 417, 0, 303},
        {"screen too small", {0, 0, 320, 200}, 403, 417, 0, 0},
        {"screen right of the first", {1280, 0, 1024, 768}, 403, 417, 1280 + 310, 175},
        {"screen above the first", {0, -900, 1600, 900}, 401, 422, 599, -900 + 239},
    };
    for (const Case& entry : cases) {
        const ScreenPoint origin =
            ScreenCentredOrigin(entry.screen, entry.outerWidth, entry.outerHeight);
        EXPECT_EQ(origin.x, entry.x) << entry.name;
        EXPECT_EQ(origin.y, entry.y) << entry.name;
    }
}

// Either \r or \n ends the line, and blanks inside it are kept. A blank first line gives the
// fallback even if text follows.
TEST(PictureCaption, IsTheFirstLineWithoutTheBlanksAround) {
    struct Case {
        std::string_view file;
        std::string_view caption;
    };
    const Case cases[] = {
        {"A piggy bank\n", "A piggy bank"},
        {"A piggy bank", "A piggy bank"},
        {"  A piggy bank \t\r\nsecond line\n", "A piggy bank"},
        {"A  piggy\tbank\rsecond", "A  piggy\tbank"},
        {"", fallbackPictureCaption},
        {" \t \n", fallbackPictureCaption},
        {"\nsecond line\n", fallbackPictureCaption},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(PictureCaption(entry.file), entry.caption) << entry.file;
    }
}

} // namespace

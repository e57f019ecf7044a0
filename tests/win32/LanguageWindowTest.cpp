// Both windows in the language the environment asks for (LANGUAGE, which the program reads
// before the user's display languages), as the program starts in it: every caption, hint
// and title is the chosen catalogue's, and every caption has its room at 100 % and, after
// moving to a screen of twice the scale, at 200 %. PAYTROVE_EXPECTED_LANGUAGE names the
// catalogue the environment should choose; without it the tests have nothing to check.
#include "RoomChecks.h"
#include "WindowTestSupport.h"

#include "AboutDesign.h"
#include "AboutLayout.h"
#include "AboutWindow.h"
#include "CalculatorDesign.h"
#include "CalculatorLayout.h"
#include "CalculatorWindow.h"
#include "CoreText.h"
#include "LayoutText.h"
#include "MoCatalogue.h"
#include "PictureCaption.h"
#include "ProgramCatalogue.h"
#include "ProgramIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Window {
    HWND (*window)();
    const WindowLayout& layout;
    const design::Window& designed;
    HWND (*control)(std::string_view);
};

HWND Calculator() {
    return MainForm->Handle();
}
HWND About() {
    return AboutBox->Handle();
}

const Window windows[] = {
    {Calculator, calculator_layout::window, design::calculator::window, CalculatorControl},
    {About, about_layout::window, design::about::window, AboutControl}};

// Whether the chosen catalogue holds the marked text: without it, the catalogue hands back
// the English from the marked text itself.
bool CatalogueHolds(std::string_view marked) {
    return ProgramCatalogue().Translate(marked).data() != MessageText(marked).data();
}

// The text as the windows show it: the catalogue's, its placeholders filled. A blank caption
// and the program's name (the calculator window's title) are no messages.
void ExpectShown(std::string_view marked, const std::wstring& shown, std::string_view what) {
    if (marked.find_first_not_of(" ") == std::string_view::npos) {
        return;
    }
    EXPECT_TRUE(marked == programName || CatalogueHolds(marked)) << what << ": " << marked;
    EXPECT_EQ(shown, FromCoreText(LayoutText(marked))) << what;
}

class InTheCatalogueLanguage : public testing::Test {
protected:
    void SetUp() override {
        expected = std::getenv("PAYTROVE_EXPECTED_LANGUAGE");
        if (expected == nullptr) {
            GTEST_SKIP() << "no language asked for";
        }
        // As the program starts: right-to-left languages lay every window out mirrored.
        SetProcessDefaultLayout(ProgramCatalogue().RightToLeft() ? LAYOUT_RTL : 0);
        RestartForms();
        AboutBox->ShowInFront();
        Pump();
    }
    void TearDown() override {
        SetProcessDefaultLayout(0);
        RestartForms();
    }
    const char* expected = nullptr;
};

TEST_F(InTheCatalogueLanguage, EveryTextIsTheCataloguesTranslation) {
    const auto* chosen = dynamic_cast<const MoCatalogue*>(&ProgramCatalogue());
    ASSERT_NE(chosen, nullptr) << "no catalogue was chosen";
    EXPECT_EQ(chosen->Language(), expected);
    for (const Window& window : windows) {
        const HWND handle = window.window();
        ExpectShown(window.layout.caption, Text(handle), window.layout.className);
        for (const ControlLayout& control : window.layout.controls) {
            const HWND shown = window.control(control.name);
            // An edit box's text is its amount, a picture's its caption file's, a memo's
            // its lines as the edit control keeps them.
            if (control.kind == ControlKind::Label || control.kind == ControlKind::GlyphButton ||
                control.kind == ControlKind::DefaultButton) {
                ExpectShown(control.text, Text(shown), control.name);
            }
            if (!control.hint.empty()) {
                ExpectShown(control.hint, HintOver(handle, shown), control.name);
            }
        }
    }
    ExpectShown(aboutPictureCaption, HintOver(AboutBox->Handle(), AboutBox->AboutImg),
                "the picture's hint");
}

TEST_F(InTheCatalogueLanguage, EveryCaptionHasRoomAtBothScales) {
    for (const Window& window : windows) {
        const HWND handle = window.window();
        EXPECT_EQ((GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0,
                  ProgramCatalogue().RightToLeft())
            << window.layout.className;
        ExpectRoomForEveryCaption(handle, window.designed, window.control);
        RECT outer;
        GetWindowRect(handle, &outer);
        RECT suggested{outer.left, outer.top, outer.left + 2 * (outer.right - outer.left),
                       outer.top + 2 * (outer.bottom - outer.top)};
        SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(192, 192),
                     reinterpret_cast<LPARAM>(&suggested));
        Pump();
        ExpectRoomForEveryCaption(handle, window.designed, window.control);
    }
}

} // namespace

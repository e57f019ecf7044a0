// Shows both windows as start-up does, takes a screenshot of each and finds in its pixels
// where each control was drawn: the edges of every framed control (edit boxes, buttons, the
// panel), and the ink of every caption, the status line and the picture. Each must lie where
// the design puts it at the screen's scale, moved by the room that the captions lack in the
// font they are drawn in (Wine's stand-in for the design's is wider): the layout's rule for
// room applied to the design's table and to the captions' widths measured in the window. The
// design's tables (tests/design) are written apart from the layout the windows are built
// from, so that the windows are judged against them rather than against their own
// description.
//   layout_screenshots EXPECTED_DPI OUTPUT_DIRECTORY
// The screenshots are kept as calculator-<dpi>.bmp and about-<dpi>.bmp. The windows speak
// the language the environment asks for (LANGUAGE), as the program's do; mirrored, in a
// right-to-left language, they are only kept, as the design's places are left to right
// (the window tests check the mirrored places).
#include "AboutDesign.h"
#include "AboutWindow.h"
#include "CalculatorDesign.h"
#include "CalculatorWindow.h"
#include "CaptionRoom.h"
#include "CurrencySettings.h"
#include "EventLoop.h"
#include "ProgramCatalogue.h"
#include "Screenshot.h"
#include "TestCurrencySettings.h"
#include "WindowsCatalogue.h"
#include "WindowsStartUp.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Box {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

// The design's places with room for the captions, in client coordinates at the screen's
// scale, through the panel a control sits in.
struct Placed {
    const design::Window& window;
    design::RoomyWindow roomy;
};

Box BoxOf(const Placed& placed, std::string_view name) {
    const design::Control& control = ControlNamed(placed.window, name);
    const ControlPlace place = placed.roomy.PlaceInClient(placed.window, name);
    return {control.name.data(), place.left, place.top, place.width, place.height};
}

// The framed controls: edit boxes, buttons and the panel; or the controls whose ink is
// text: captions, which size themselves to it (a substitute font may make one a little
// wider), and the memo. A blank caption draws nothing.
enum class Drawn { Frame, Text };

std::vector<Box> BoxesOf(const Placed& placed, Drawn drawn) {
    std::vector<Box> boxes;
    for (const design::Control& control : placed.window.controls) {
        const bool text = (control.kind == design::Kind::Label && control.text != " ") ||
                          control.kind == design::Kind::Memo;
        const bool frame =
            control.kind == design::Kind::Edit || control.kind == design::Kind::Button ||
            control.kind == design::Kind::GlyphButton || control.kind == design::Kind::Panel;
        if (drawn == Drawn::Text ? text : frame) {
            boxes.push_back(BoxOf(placed, control.name));
        }
    }
    return boxes;
}

// The picture, drawn from the image's corner and cut at its bounds: all its columns show,
// and a strip of panel right of them; its bottom rows do not.
Box PictureBox(const Placed& placed, int dpi) {
    Box box = BoxOf(placed, "AboutImg");
    box.width = std::min(box.width, MulDiv(design::about::pictureWidth, dpi, 96));
    box.height = std::min(box.height, MulDiv(design::about::pictureHeight, dpi, 96));
    return box;
}

// How far beyond its place a control's pixels are looked for: less for frames, whose
// neighbours may come as close as 2 pixels; and how much wider than laid out a caption's text
// may run.
constexpr int searchMargin = 3;
constexpr int frameMargin = 2;
constexpr int captionSlack = 2;

int failures = 0;

void Fail(const char* window, const char* control, const char* what, int found, int expected) {
    std::printf("FAIL: %s %s: %s at %d, expected %d\n", window, control, what, found, expected);
    ++failures;
}

struct Rect {
    int left;
    int top;
    int right; // exclusive
    int bottom;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class Judge {
public:
    Judge(const char* windowName, const Screenshot& shot, int dpi)
        : name(windowName), screenshot(shot), scale(dpi),
          // The top-left corner of both windows is bare background.
          background(shot.At(1, 1)) {}

    int Scaled(int pixels) const { return MulDiv(pixels, scale, 96); }

    Rect Place(const Box& box) const {
        return {box.left, box.top, box.left + box.width, box.top + box.height};
    }

    bool Ink(int x, int y) const { return screenshot.At(x, y) != background; }

    // A framed control's edges, found from outside inwards along the row just below its top
    // edge and the column just right of its left edge, which no caption beside it reaches.
    void Frame(const Box& box) const {
        const Rect expected = Place(box);
        const int margin = Scaled(frameMargin);
        const int row = expected.top + Scaled(1);
        const int column = expected.left + Scaled(1);
        const int middleX = (expected.left + expected.right) / 2;
        const int middleY = (expected.top + expected.bottom) / 2;
        const auto inwards = [](int from, int to, int step, auto ink) {
            for (int at = from; at != to; at += step) {
                if (ink(at)) {
                    return at;
                }
            }
            return to;
        };
        const auto inRow = [&](int x) { return Ink(x, row); };
        const auto inColumn = [&](int y) { return Ink(column, y); };
        Expect(box, "left edge", inwards(expected.left - margin, middleX, 1, inRow), expected.left);
        Expect(box, "right edge", inwards(expected.right - 1 + margin, middleX, -1, inRow),
               expected.right - 1);
        Expect(box, "top edge", inwards(expected.top - margin, middleY, 1, inColumn), expected.top);
        Expect(box, "bottom edge", inwards(expected.bottom - 1 + margin, middleY, -1, inColumn),
               expected.bottom - 1);
    }

    // The bounding box of what is drawn around a control's place, leaving out the places of
    // the controls next to it.
    Rect InkAround(const Box& box, const std::vector<Rect>& others) const {
        const Rect expected = Place(box);
        const int margin = Scaled(searchMargin);
        Rect found{screenshot.Width(), screenshot.Height(), -1, -1};
        for (int y = std::max(0, expected.top - margin);
             y < std::min(screenshot.Height(), expected.bottom + margin); ++y) {
            for (int x = std::max(0, expected.left - margin);
                 x < std::min(screenshot.Width(), expected.right + margin); ++x) {
                const bool elsewhere = std::any_of(others.begin(), others.end(),
                                                   [&](const Rect& r) { return r.Contains(x, y); });
                if (!elsewhere && Ink(x, y)) {
                    found = {std::min(found.left, x), std::min(found.top, y),
                             std::max(found.right, x + 1), std::max(found.bottom, y + 1)};
                }
            }
        }
        return found;
    }

    // A caption's text lies within its place, starting at its left edge.
    void Caption(const Box& box, const std::vector<Rect>& others) const {
        const Rect expected = Place(box);
        const Rect ink = InkAround(box, others);
        if (ink.right < 0) {
            std::printf("FAIL: %s %s: nothing drawn\n", name, box.name);
            ++failures;
            return;
        }
        Within(box, "text's left", ink.left, expected.left, expected.left + Scaled(captionSlack));
        Within(box, "text's top", ink.top, expected.top, expected.bottom);
        Within(box, "text's right", ink.right, expected.left,
               expected.right + Scaled(captionSlack));
        Within(box, "text's bottom", ink.bottom, expected.top, expected.bottom);
    }

    // The picture fills its place exactly: its edges are the ink's edges.
    void Picture(const Box& box) const {
        const Rect expected = Place(box);
        const Rect ink = InkAround(box, {});
        Expect(box, "left edge", ink.left, expected.left);
        Expect(box, "top edge", ink.top, expected.top);
        Expect(box, "right edge", ink.right - 1, expected.right - 1);
        Expect(box, "bottom edge", ink.bottom - 1, expected.bottom - 1);
    }

    // The status bar runs along the bottom across the whole width, with its text at the left.
    void StatusBar(const Box& box, const std::vector<Rect>& framed) const {
        const Rect expected = Place(box);
        const Rect ink = InkAround(box, framed);
        Within(box, "top", ink.top, expected.top, expected.top + Scaled(4));
        Within(box, "text's left", ink.left, expected.left, expected.left + Scaled(8));
        Within(box, "right end", ink.right, expected.right - Scaled(4), expected.right);
        Expect(box, "client height", screenshot.Height(), expected.bottom);
        Expect(box, "client width", screenshot.Width(), expected.right);
    }

private:
    void Expect(const Box& box, const char* what, int found, int expected) const {
        if (found != expected) {
            Fail(name, box.name, what, found, expected);
        }
    }

    void Within(const Box& box, const char* what, int found, int low, int high) const {
        if (found < low || found > high) {
            std::printf("FAIL: %s %s: %s at %d, expected %d to %d\n", name, box.name, what, found,
                        low, high);
            ++failures;
        }
    }

    const char* name;
    const Screenshot& screenshot;
    int scale;
    std::uint32_t background;
};

// Runs the event loop until nothing waits, paints included, and the window system has
// had a moment to show what was painted.
void Settle() {
    for (int round = 0; round < 5; ++round) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchOne(msg);
        }
        Sleep(50);
    }
}

// The places of every control in the list but one.
std::vector<Rect> PlacesBut(const Judge& judge, const std::vector<Box>& boxes, const Box& but) {
    std::vector<Rect> places;
    for (const Box& box : boxes) {
        if (&box != &but) {
            places.push_back(judge.Place(box));
        }
    }
    return places;
}

void CheckCalculator(const Screenshot& shot, int dpi) {
    const Judge judge("calculator window", shot, dpi);
    const Placed placed{design::calculator::window,
                        caption_room::DesignWithRoom(
                            design::calculator::window,
                            [](std::string_view name) { return MainForm->ControlWindow(name); },
                            dpi)};
    std::printf("the calculator window at %d pixels per inch is %d pixels wider than designed\n",
                dpi,
                placed.roomy.clientWidth - judge.Scaled(design::calculator::window.clientWidth));
    const std::vector<Box> frames = BoxesOf(placed, Drawn::Frame);
    std::vector<Box> all = frames;
    const std::vector<Box> captions = BoxesOf(placed, Drawn::Text);
    all.insert(all.end(), captions.begin(), captions.end());
    for (const Box& box : frames) {
        judge.Frame(box);
    }
    for (const Box& box : all) {
        if (&box >= &all[frames.size()]) {
            judge.Caption(box, PlacesBut(judge, all, box));
        }
    }
    const Box statusBar = BoxOf(placed, "StatusBar");
    judge.StatusBar(statusBar, PlacesBut(judge, all, statusBar));
}

void CheckAboutBox(const Screenshot& shot, int dpi) {
    const Judge judge("about window", shot, dpi);
    const Placed placed{design::about::window,
                        caption_room::DesignWithRoom(
                            design::about::window,
                            [](std::string_view name) { return AboutBox->ControlWindow(name); },
                            dpi)};
    const std::vector<Box> frames = BoxesOf(placed, Drawn::Frame);
    for (const Box& box : frames) {
        judge.Frame(box);
    }
    // The panel holds the captions: only the button and the other captions are neighbours.
    std::vector<Box> neighbours = {BoxOf(placed, "OKButton")};
    const std::vector<Box> captions = BoxesOf(placed, Drawn::Text);
    neighbours.insert(neighbours.end(), captions.begin(), captions.end());
    for (const Box& box : neighbours) {
        if (&box != &neighbours[0]) {
            judge.Caption(box, PlacesBut(judge, neighbours, box));
        }
    }
    judge.Picture(PictureBox(placed, dpi));
    const int width = placed.roomy.clientWidth;
    const int height = placed.roomy.clientHeight;
    if (shot.Width() != width) {
        Fail("about window", "client area", "width", shot.Width(), width);
    }
    if (shot.Height() != height) {
        Fail("about window", "client area", "height", shot.Height(), height);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: layout_screenshots EXPECTED_DPI OUTPUT_DIRECTORY\n", stderr);
        return 2;
    }
    const int expectedDpi = std::atoi(argv[1]);
    const std::string directory = argv[2];
    ProcessCurrencySettings() = TestCurrencySettings();
    ChooseCatalogue(WindowsCatalogue());
    const bool judged = !ProgramCatalogue().RightToLeft();
    SetUpWindowsApplication();
    CreateWindowsForms();
    ShowWindow(MainForm->Handle(), SW_SHOWNORMAL);
    UpdateWindow(MainForm->Handle());
    Settle();

    const int dpi = MainForm->Dpi();
    if (dpi != expectedDpi) {
        std::printf("FAIL: the screen has %d pixels per inch, the test asked for %d\n", dpi,
                    expectedDpi);
        return 1;
    }
    const std::wstring suffix = L"-" + std::to_wstring(dpi) + L".bmp";
    const std::wstring folder(directory.begin(), directory.end());
    const Screenshot calculator(MainForm->Handle());
    calculator.Save(folder + L"\\calculator" + suffix);
    if (judged) {
        CheckCalculator(calculator, dpi);
    }

    AboutBox->ShowInFront();
    Settle();
    const Screenshot about(AboutBox->Handle());
    about.Save(folder + L"\\about" + suffix);
    if (judged) {
        CheckAboutBox(about, dpi);
    }

    DestroyWindowsForms();
    std::printf("%s at %d pixels per inch: %d failures\n", failures ? "FAILED" : "passed", dpi,
                failures);
    return failures == 0 ? 0 : 1;
}

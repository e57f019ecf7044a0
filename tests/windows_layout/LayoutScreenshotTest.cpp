// Shows both windows as start-up does, takes a screenshot of each and finds in its pixels
// where each control was drawn: the edges of every framed control (edit boxes, buttons, the
// panel), and the ink of every caption, the status line and the picture. Each must lie where
// the layout table puts it at the screen's scale. The table is written out here as it is
// laid out at 96 pixels per inch, so that the windows are judged against it rather than
// against their own description.
//   layout_screenshots EXPECTED_DPI OUTPUT_DIRECTORY
// The screenshots are kept as calculator-<dpi>.bmp and about-<dpi>.bmp.
#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "EventLoop.h"
#include "Screenshot.h"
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

// Client coordinates at 96 pixels per inch. Controls on the about window's panel are
// placed 8 pixels right of and below where the panel puts them.
constexpr Box calculatorFrames[] = {
    {"Hrly", 42, 10, 55, 21},     {"Dly", 156, 10, 64, 21}, {"Wkly", 42, 40, 71, 21},
    {"Mnthly", 156, 40, 83, 21},  {"Yrly", 42, 69, 87, 21}, {"Tax", 110, 101, 43, 21},
    {"BitBtn2", 168, 99, 65, 25},
};
// Captions size themselves to their text, which a substitute font may make a little wider.
constexpr Box calculatorCaptions[] = {
    {"Label1", 2, 13, 33, 13},   {"Label2", 117, 13, 26, 13}, {"Label3", 2, 42, 39, 13},
    {"Label4", 117, 42, 40, 13}, {"Label5", 2, 71, 32, 13},   {"Label6", 2, 105, 107, 13},
};
constexpr Box statusBar = {"StatusBar", 0, 126, 242, 19};

constexpr Box aboutFrames[] = {
    {"Panel1", 8, 8, 377, 337},
    {"OKButton", 7, 356, 75, 25},
};
constexpr Box aboutCaptions[] = {
    {"ProductName", 8 + 63, 8 + 16, 222, 24},
    {"n1", 8 + 63, 8 + 40, 252, 13},
    {"Memo1", 104, 352, 281, 32},
};
// The picture is 325 x 260 pixels, drawn from the image's corner and cut at its bounds: all
// its columns show, and a strip of panel right of them; its bottom 3 rows do not.
constexpr Box picture = {"AboutImg", 8 + 24, 8 + 72, 325, 257};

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
        return {Scaled(box.left), Scaled(box.top), Scaled(box.left) + Scaled(box.width),
                Scaled(box.top) + Scaled(box.height)};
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
    std::vector<Box> all(std::begin(calculatorFrames), std::end(calculatorFrames));
    all.insert(all.end(), std::begin(calculatorCaptions), std::end(calculatorCaptions));
    for (const Box& box : calculatorFrames) {
        judge.Frame(box);
    }
    for (const Box& box : all) {
        if (&box >= &all[std::size(calculatorFrames)]) {
            judge.Caption(box, PlacesBut(judge, all, box));
        }
    }
    judge.StatusBar(statusBar, PlacesBut(judge, all, statusBar));
}

void CheckAboutBox(const Screenshot& shot, int dpi) {
    const Judge judge("about window", shot, dpi);
    for (const Box& box : aboutFrames) {
        judge.Frame(box);
    }
    // The panel holds the captions: only the button and the other captions are neighbours.
    std::vector<Box> neighbours = {aboutFrames[1]};
    neighbours.insert(neighbours.end(), std::begin(aboutCaptions), std::end(aboutCaptions));
    for (const Box& box : neighbours) {
        if (&box != &neighbours[0]) {
            judge.Caption(box, PlacesBut(judge, neighbours, box));
        }
    }
    judge.Picture(picture);
    if (shot.Width() != judge.Scaled(395)) {
        Fail("about window", "client area", "width", shot.Width(), judge.Scaled(395));
    }
    if (shot.Height() != judge.Scaled(393)) {
        Fail("about window", "client area", "height", shot.Height(), judge.Scaled(393));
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
    ProcessCurrencySettings() = CurrencySettings{"$", 0, 0, ",", ".", 2};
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
    CheckCalculator(calculator, dpi);

    AboutBox->ShowInFront();
    Settle();
    const Screenshot about(AboutBox->Handle());
    about.Save(folder + L"\\about" + suffix);
    CheckAboutBox(about, dpi);

    DestroyWindowsForms();
    std::printf("%s at %d pixels per inch: %d failures\n", failures ? "FAILED" : "passed", dpi,
                failures);
    return failures == 0 ? 0 : 1;
}

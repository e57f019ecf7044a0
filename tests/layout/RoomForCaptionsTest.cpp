/*
 * Checks how RoomForCaptions turns a window layout and one needed width per control into places
 * and a client size. LaidOutWidths supplies needs that just fit, a test raises some of them, and
 * the result is held against places worked out by hand. Needs, controls and places share one
 * index, which IndexOf finds from a control's name. The calculator and about layouts show that
 * nothing moves while texts fit; the small testWindow shows the single moves and their
 * right-to-left mirroring.
 */
#include "RoomForCaptions.h"
#include "AboutLayout.h"
#include "CalculatorLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

// Places print as numbers in the failures.
inline void PrintTo(const ControlPlace& place, std::ostream* out) {
    *out << "{" << place.left << ", " << place.top << ", " << place.width << ", " << place.height
         << "}";
}

namespace {

// Two rows of caption and field, a second column of the same, a button at the right and a
// panel below that holds a caption: small enough to see every move by hand.
constexpr ControlLayout testControls[] = {
    {"A", ControlKind::Label, "", 2, 10, 30, 13, "A:"},
    {"AField", ControlKind::Edit, "", 40, 8, 50, 21},
    {"B", ControlKind::Label, "", 100, 10, 20, 13, "B:"},
    {"BField", ControlKind::Edit, "", 130, 8, 50, 21},
    {"C", ControlKind::Label, "", 2, 40, 30, 13, "C:"},
    {"CField", ControlKind::Edit, "", 40, 38, 50, 21},
    {"Button", ControlKind::GlyphButton, "", 130, 38, 60, 25, "Go"},
    {"Frame", ControlKind::Panel, "", 8, 70, 100, 30},
    {"Inside", ControlKind::Label, "Frame", 4, 4, 60, 13, "Inside"},
    {"Bar", ControlKind::StatusBar, "", 0, 110, 200, 19},
};
// The expected numbers below rest on these: A can grow from 30 to 38 before it reaches its field
// at 40, Button ends at 190 with 10 pixels left over, and the bar's 110 + 19 makes the height of
// 129.
constexpr WindowLayout testWindow{"TTest",  "Test", Placement::AsLaidOut, 0, 0, 200, 129, true,
                                  formFont, "",     testControls};

// What every caption and button needs in the design's font: its laid-out width, but for
// "Monthly:", laid out a pixel under its field, whose ink ends at the field.
std::vector<int> LaidOutWidths(const WindowLayout& window, int dpi = 96) {
    // One entry per control in the window's order, fields and panels included, because a need is
    // matched to its control by index.
    std::vector<int> widths;
    for (const ControlLayout& control : window.controls) {
        if (&window == &calculator_layout::window && control.name == "Label4") {
            // Both edges are scaled before they are subtracted, so the caption ends exactly where
            // the scaled field begins. Scaling the distance instead could round a pixel higher and
            // move the field.
            widths.push_back(ScaledPixels(Control(window, "Mnthly").left, dpi) -
                             ScaledPixels(control.left, dpi));
        } else {
            widths.push_back(ScaledPixels(control.width, dpi));
        }
    }
    return widths;
}

// Counts from the start of the array to the found element, so it relies on Control returning a
// reference into window.controls.
std::size_t IndexOf(const WindowLayout& window, std::string_view name) {
    return std::size_t(&Control(window, name) - window.controls.data());
}

TEST(RoomForCaptions, WhatFitsItsRoomLeavesTheLayoutAsItIs) {
    for (const WindowLayout* window : {&calculator_layout::window, &about_layout::window}) {
        for (int dpi : {96, 120, 144, 192}) {
            const std::vector<int> needs = LaidOutWidths(*window, dpi);
            const RoomyLayout roomy = RoomForCaptions(*window, needs, dpi);
            EXPECT_EQ(roomy.clientWidth, ScaledPixels(window->clientWidth, dpi));
            EXPECT_EQ(roomy.clientHeight, ScaledPixels(window->clientHeight, dpi));
            for (std::size_t i = 0; i < window->controls.size(); ++i) {
                const ControlLayout& control = window->controls[i];
                // A label takes the width its text needs, even where that is less than laid out;
                // other controls keep their scaled width.
                const ControlPlace expected{
                    ScaledPixels(control.left, dpi), ScaledPixels(control.top, dpi),
                    control.kind == ControlKind::Label ? needs[i]
                                                       : ScaledPixels(control.width, dpi),
                    ScaledPixels(control.height, dpi)};
                // The bar is placed from the bottom of the client area, since its top and height,
                // scaled separately, could round to a pixel off that edge.
                const ControlPlace docked{0, roomy.clientHeight - expected.height,
                                          roomy.clientWidth, expected.height};
                EXPECT_EQ(roomy.places[i],
                          control.kind == ControlKind::StatusBar ? docked : expected)
                    << window->className << " " << control.name << " at " << dpi;
            }
        }
    }
}

// A's text at 45 ends at 2 + 45 = 47, seven pixels past the field at 40, so that column, those
// right of it and the client width gain 7. With B at 35 too, B starts at 107 and ends at 142, so
// its field moves by 12. C at 41 lacks only 3, and its column moves by the larger 7, not by the
// sum.
TEST(RoomForCaptions, ALongerTextMovesTheColumnsRightOfItAndWidensTheWindow) {
    struct Need {
        std::string_view control;
        int width;
    };
    struct Moved {
        std::string_view control;
        int left;
        int width;
    };
    struct Case {
        const char* name;
        std::vector<Need> needs;
        int clientWidth;
        std::vector<Moved> expected;
    };
    // A field that widens pushes by its whole growth: AField going from 50 to 62 moves B by 12,
    // although 10 pixels were free between them. Inside keeps its left margin of 4 on the right as
    // well: at 92 it ends at 96 of 100 and fits, at 110 the panel needs 4 + 110 + 4 = 118.
    const Case cases[] = {
        {"a caption within the gap to its field",
         {{"A", 37}},
         200,
         {{"A", 2, 37}, {"AField", 40, 50}, {"B", 100, 20}}},
        {"a caption wider than its room moves its column in every row",
         {{"A", 45}},
         207,
         {{"A", 2, 45},
          {"AField", 47, 50},
          {"CField", 47, 50},
          {"B", 107, 20},
          {"BField", 137, 50},
          {"Button", 137, 60},
          {"Frame", 8, 100}}},
        {"the moves add up from column to column",
         {{"A", 45}, {"B", 35}},
         212,
         {{"AField", 47, 50}, {"B", 107, 35}, {"BField", 142, 50}, {"Button", 142, 60}}},
        {"the larger lack in one column moves it",
         {{"A", 45}, {"C", 41}},
         207,
         {{"AField", 47, 50}, {"CField", 47, 50}, {"C", 2, 41}}},
        {"a button grows by what its caption and picture lack",
         {{"Button", 72}},
         212,
         {{"Button", 130, 72}, {"BField", 130, 50}}},
        {"a field whose text fits keeps its width", {{"AField", 30}}, 200, {{"AField", 40, 50}}},
        {"a field whose text does not fit widens and moves the columns right of it",
         {{"AField", 62}},
         212,
         {{"AField", 40, 62},
          {"CField", 40, 50},
          {"B", 112, 20},
          {"BField", 142, 50},
          {"Button", 142, 60}}},
        {"a caption with nothing on its right reaches near its container's edge",
         {{"Inside", 92}},
         200,
         {{"Inside", 4, 92}, {"Frame", 8, 100}}},
        {"a panel grows by what its caption lacks, and so does the window",
         {{"Inside", 110}},
         218,
         {{"Inside", 4, 110}, {"Frame", 8, 118}, {"AField", 40, 50}, {"Button", 148, 60}}},
    };
    for (const Case& entry : cases) {
        std::vector<int> needs = LaidOutWidths(testWindow);
        for (const Need& need : entry.needs) {
            needs[IndexOf(testWindow, need.control)] = need.width;
        }
        const RoomyLayout roomy = RoomForCaptions(testWindow, needs);
        EXPECT_EQ(roomy.clientWidth, entry.clientWidth) << entry.name;
        EXPECT_EQ(roomy.clientHeight, testWindow.clientHeight) << entry.name;
        for (const Moved& moved : entry.expected) {
            const std::size_t i = IndexOf(testWindow, moved.control);
            const ControlLayout& control = testWindow.controls[i];
            EXPECT_EQ(roomy.places[i],
                      (ControlPlace{moved.left, control.top, moved.width, control.height}))
                << entry.name << ": " << moved.control;
        }
        // Checked in every case, because the bar must follow the client width whatever moved.
        const ControlPlace bar = roomy.places[IndexOf(testWindow, "Bar")];
        EXPECT_EQ(bar, (ControlPlace{0, 110, entry.clientWidth, 19})) << entry.name;
    }
}

TEST(RoomForCaptions, InkUnderAFieldMovesIt) {
    // "Monthly:" is laid out a pixel wider than the gap to its field, which its ink does not
    // reach: ink in that pixel moves the field and widens the window.
    const WindowLayout& window = calculator_layout::window;
    std::vector<int> needs = LaidOutWidths(window);
    const std::size_t monthly = IndexOf(window, "Label4");
    // LaidOutWidths ends this caption exactly at its field, so one pixel more is already a lack.
    needs[monthly] += 1;
    const RoomyLayout roomy = RoomForCaptions(window, needs);
    EXPECT_EQ(roomy.clientWidth, window.clientWidth + 1);
    EXPECT_EQ(roomy.places[IndexOf(window, "Mnthly")].left, Control(window, "Mnthly").left + 1);
    EXPECT_EQ(roomy.places[IndexOf(window, "Dly")].left, Control(window, "Dly").left + 1);
    // Hrly and Tax must stay put, which tells a move of the affected columns from a shift of the
    // whole window.
    EXPECT_EQ(roomy.places[IndexOf(window, "Hrly")].left, Control(window, "Hrly").left);
    EXPECT_EQ(roomy.places[IndexOf(window, "Tax")].left, Control(window, "Tax").left);
    EXPECT_EQ(roomy.places[IndexOf(window, "BitBtn2")].left, Control(window, "BitBtn2").left + 1);
}

// The mirrored left is the container's width less the control's left and width. A goes to 218 - 2
// - 25 = 191, using the width the front end gave it and not the laid-out 30. Inside is mirrored
// within its panel's 118 pixels, not the window's 218, and lands at 2.
TEST(RoomForCaptions, RightToLeftMirrorsEachPlaceInItsContainer) {
    std::vector<int> needs = LaidOutWidths(testWindow);
    needs[IndexOf(testWindow, "Inside")] = 110;
    const RoomyLayout roomy = RoomForCaptions(testWindow, needs);
    struct Case {
        std::string_view control;
        int width; // as the front end sized it
        int mirroredLeft;
    };
    const Case cases[] = {
        {"A", 25, 218 - 2 - 25},        // a caption, at its text's width
        {"AField", 50, 218 - 40 - 50},  // the field left of it, right to left
        {"Frame", 118, 218 - 8 - 118},  // the panel, grown
        {"Inside", 112, 118 - 4 - 112}, // in the grown panel
        {"Bar", 218, 0},                // across the whole width
    };
    for (const Case& entry : cases) {
        const std::size_t i = IndexOf(testWindow, entry.control);
        EXPECT_EQ(DirectedLeft(LayoutDirection::RightToLeft, ContainerWidth(testWindow, roomy, i),
                               roomy.places[i].left, entry.width),
                  entry.mirroredLeft)
            << entry.control;
        EXPECT_EQ(DirectedLeft(LayoutDirection::LeftToRight, ContainerWidth(testWindow, roomy, i),
                               roomy.places[i].left, entry.width),
                  roomy.places[i].left)
            << entry.control;
    }
}

} // namespace

/*
 * Compares where the controls of a live window really stand with its design, which supplies names,
 * kinds and parents, while the caller's lookup supplies the handles. Each control is checked
 * against the client area, then its container, then its siblings. The checks are EXPECTs, so one
 * run reports every misfit by name.
 */
#pragma once

#include "CaptionRoom.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

// No caption is cut or covered, no two controls beside each other overlap, and every control
// lies in its container and the window's client area.
inline void ExpectRoomForEveryCaption(HWND window, const design::Window& designed,
                                      const std::function<HWND(std::string_view)>& control) {
    RECT client;
    GetClientRect(window, &client);
    for (const design::Control& one : designed.controls) {
        const HWND handle = control(one.name);
        RECT place;
        GetWindowRect(handle, &place);
        // With exactly two points Windows maps them as a rectangle, so left stays below right in a
        // mirrored window too.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        RECT inside;
        // The intersection equals the place only if nothing sticks out: 290 to 310 in a client
        // width of 300 gives 290 to 300 and fails.
        EXPECT_TRUE(IntersectRect(&inside, &place, &client) && EqualRect(&inside, &place))
            << one.name << " lies outside the client area";
        const RECT own = PlaceInParent(handle);
        RECT container;
        GetClientRect(GetParent(handle), &container);
        EXPECT_TRUE(IntersectRect(&inside, &own, &container) && EqualRect(&inside, &own))
            << one.name << " lies outside its container";
        if (one.kind == design::Kind::Label) {
            EXPECT_GE(own.right - own.left, caption_room::WidthsOf(handle).extent)
                << one.name << " is cut";
        }
        // What a control covers: a caption only up to its ink.
        const auto drawn = [](const design::Control& which, HWND of) {
            RECT rect = PlaceInParent(of);
            if (which.kind == design::Kind::Label) {
                rect.right = rect.left + caption_room::WidthsOf(of).ink;
            }
            return rect;
        };
        for (const design::Control& other : designed.controls) {
            // Places from PlaceInParent can be compared only under the same parent.
            if (&other == &one || other.parent != one.parent ||
                other.kind == design::Kind::StatusBar || one.kind == design::Kind::StatusBar) {
                continue;
            }
            const RECT a = drawn(one, handle);
            const RECT b = drawn(other, control(other.name));
            RECT overlap;
            // Touching edges pass: a control ending at 50 and one starting at 50 share no pixel.
            EXPECT_FALSE(IntersectRect(&overlap, &a, &b))
                << one.name << " and " << other.name << " overlap";
        }
    }
}

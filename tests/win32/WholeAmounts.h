#pragma once

#include "RoomChecks.h"
#include "WindowTestSupport.h"

#include "CalculatorDesign.h"
#include "CalculatorWindow.h"
#include "CurrencySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// Amounts wider than the fields as laid out are shown whole, at the window's scale and again
// at twice it: each text's extent in its field's font, with a pixel for the caret after it,
// lies within the field's formatting rectangle. Starts from fresh windows.
inline void ExpectAmountsWholeInTheirFields() {
    struct Case {
        const char* name;
        CurrencySettings settings; // as the C library's locale of the name has them
        std::wstring hourly;
        std::wstring bracket;
    };
    const Case cases[] = {
        {"en_US", {"$", 0, 0, ",", ".", 2}, L"123456.78", L""},
        {"id_ID", {"Rp", 0, 1, ".", ",", 2}, L"50000", L""},
        {"ar_SA", {"\xD8\xB1.\xD8\xB3", 3, 8, ",", ".", 2}, L"1234.56", L"50"},
    };
    for (const Case& row : cases) {
        for (const int dpi : {96, 192}) {
            RestartForms();
            ProcessCurrencySettings() = row.settings;
            if (dpi != MainForm->Dpi()) {
                RECT outer;
                GetWindowRect(MainForm->Handle(), &outer);
                RECT suggested{outer.left, outer.top, outer.left + 2 * (outer.right - outer.left),
                               outer.top + 2 * (outer.bottom - outer.top)};
                SendMessageW(MainForm->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                             reinterpret_cast<LPARAM>(&suggested));
            }
            RECT before;
            GetClientRect(MainForm->Handle(), &before);
            Enter(MainForm->Hrly, row.hourly);
            Enter(MainForm->Tax, row.bracket);
            for (const std::string_view name : design::calculator::periodFields) {
                const HWND field = CalculatorControl(name);
                RECT format;
                SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
                EXPECT_LT(caption_room::WidthsOf(field).extent, format.right - format.left)
                    << row.name << " at " << dpi << ": " << name << " cuts its amount of "
                    << Text(field).size() << " characters";
            }
            RECT after;
            GetClientRect(MainForm->Handle(), &after);
            EXPECT_GT(after.right, before.right) << row.name << " at " << dpi;
            EXPECT_EQ(after.bottom, before.bottom) << row.name << " at " << dpi;
            ExpectRoomForEveryCaption(MainForm->Handle(), design::calculator::window,
                                      CalculatorControl);
        }
    }
}

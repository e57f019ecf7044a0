#pragma once

#include "AboutLayout.h"
#include "CalculatorLayout.h"
#include "WindowLayout.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// Copies of the windows' layouts with longer captions, as a translation makes them, for the
// window tests of both front ends: each window must make room for them.
namespace long_captions {

struct Recaptioned {
    Recaptioned(const WindowLayout& original,
                std::initializer_list<std::pair<std::string_view, std::string_view>> captions)
        : controls(original.controls.begin(), original.controls.end()), layout(original) {
        for (ControlLayout& control : controls) {
            for (const auto& [name, caption] : captions) {
                if (control.name == name) {
                    control.text = caption;
                }
            }
        }
        layout.controls = controls;
    }
    Recaptioned(const Recaptioned&) = delete;
    Recaptioned& operator=(const Recaptioned&) = delete;

    std::vector<ControlLayout> controls;
    WindowLayout layout;
};

// One caption longer than its room: its column and everything right of it move.
inline const Recaptioned& LongHourly() {
    static const Recaptioned layout(calculator_layout::window,
                                    {{"Label1", "Hourly wage before tax:"}});
    return layout;
}

// Every caption longer, the button's too.
inline const Recaptioned& LongEverywhere() {
    static const Recaptioned layout(calculator_layout::window,
                                    {{"Label1", "Stundenlohn:"},
                                     {"Label2", "Tageslohn:"},
                                     {"Label3", "Wochenlohn:"},
                                     {"Label4", "Monatslohn:"},
                                     {"Label5", "Jahreslohn:"},
                                     {"Label6", "Steuersatz in Prozent (15 % = 15):"},
                                     {"BitBtn2", "Über das Programm"}});
    return layout;
}

// A rights notice past the panel's edge and a longer button.
inline const Recaptioned& LongAbout() {
    static const Recaptioned layout(
        about_layout::window,
        {{"n1", "A rights notice much longer than the design's, which runs past the panel's edge"},
         {"OKButton", "Schließen und weiterrechnen"}});
    return layout;
}

} // namespace long_captions

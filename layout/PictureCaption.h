#pragma once

#include "TextMarkers.h"

#include <string_view>

// The about picture's hint is the caption that comes with it: the first line of its caption
// file, without the blanks around it.

// The caption that the pictures' generator (res/generator) writes beside the about picture,
// here so that the catalogues hold it: a caption is looked up in them as it is read.
// TRANSLATORS: The hint over the about window's picture (sunrise over green hills, a piggy
// bank and a stack of coins), which screen readers read as its description. One line of about
// 60 characters.
inline constexpr std::string_view aboutPictureCaption =
    N_("A piggy bank greets the sunrise over the savings hills");

// Shown while the picture comes without a caption.
// TRANSLATORS: The hint over the about window's picture where its own caption is missing.
inline constexpr std::string_view fallbackPictureCaption = N_("The Paytrove picture");

constexpr std::string_view PictureCaption(std::string_view captionFile) {
    constexpr std::string_view blanks = " \t\v\f";
    const std::string_view line = captionFile.substr(0, captionFile.find_first_of("\r\n"));
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return fallbackPictureCaption;
    }
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

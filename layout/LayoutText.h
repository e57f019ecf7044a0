#pragma once

#include "AboutLayout.h"
#include "FormattedText.h"
#include "ProgramCatalogue.h"
#include "ProgramIdentity.h"
#include "RightsNotice.h"

#include <array>
#include <string>
#include <string_view>

// The texts of the layouts as a window shows them: translated by the program's catalogue,
// with the program's facts in the placeholders of the texts that name them. Each window looks
// its texts up once, as it is made.

namespace layout_text_detail {

// The texts that take the program's facts, and which facts, in their order.
struct FactsOfText {
    std::string_view marked;
    std::array<std::string_view, 2> facts;
};

inline constexpr std::array<FactsOfText, 5> factsOfTexts{{
    {about_layout::caption, {programName}},
    {about_layout::productName, {programName, programVersion}},
    {about_layout::spokenProductName, {programName, programVersion}},
    {about_layout::distributionNotice, {programName}},
    {rightsNotice, {copyrightYear, programDevelopers}},
}};

} // namespace layout_text_detail

// A layout's text as the windows show it, in the program's language.
inline std::string LayoutText(std::string_view marked) {
    const std::string_view translated = ProgramCatalogue().Translate(marked);
    for (const layout_text_detail::FactsOfText& text : layout_text_detail::factsOfTexts) {
        if (text.marked == marked) {
            return FilledText(translated, {text.facts[0], text.facts[1]});
        }
    }
    return std::string(translated);
}

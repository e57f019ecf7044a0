#pragma once

// Texts joined from constant pieces while compiling, so that a sentence naming the program
// takes the name from its one source (ProgramIdentity.h) and still is a constant:
//   inline constexpr std::string_view about = "About ";
//   inline constexpr std::string_view caption = joinedText<about, programName>;
// Each piece is a named constant, as a template argument must be.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace joined_text_detail {

// The pieces one after another, and a terminating zero for the APIs that want one.
template <const std::string_view&... pieces>
inline constexpr auto characters = [] {
    std::array<char, (pieces.size() + ... + 1)> joined{};
    auto end = joined.begin();
    ((end = std::copy(pieces.begin(), pieces.end(), end)), ...);
    return joined;
}();

} // namespace joined_text_detail

template <const std::string_view&... pieces>
inline constexpr std::string_view joinedText{joined_text_detail::characters<pieces...>.data(),
                                             joined_text_detail::characters<pieces...>.size() - 1};

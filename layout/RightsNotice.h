#pragma once

#include "JoinedText.h"
#include "ProgramIdentity.h"

#include <string_view>

// The program's one-line rights notice: the calculator window's own hint, and the line under
// the name in the about window.
namespace rights_notice_detail {
inline constexpr std::string_view copyright = "Copyright \u00a9 ";
inline constexpr std::string_view the = " the ";
} // namespace rights_notice_detail

inline constexpr std::string_view rightsNotice =
    joinedText<rights_notice_detail::copyright, copyrightYear, rights_notice_detail::the,
               programDevelopers>;

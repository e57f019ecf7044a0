#pragma once

#include <string>
#include <string_view>

// The calculator core works on UTF-8 texts, Windows on UTF-16. A lone surrogate (pasted from
// a broken source) crosses as its own three-byte sequence, so that a message quoting a field
// shows exactly what the field holds.
std::string ToCoreText(std::wstring_view text);
std::wstring FromCoreText(std::string_view text);

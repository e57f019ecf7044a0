#pragma once

#include <string>
#include <string_view>

// A window's text as the core's UTF-8 and back, a lone surrogate included (text/Utf8.h says
// how it crosses).
std::string ToCoreText(std::wstring_view text);
std::wstring FromCoreText(std::string_view text);

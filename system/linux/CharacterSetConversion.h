#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The one conversion between character sets on Linux, through the C library's iconv: for the
// locale's regional settings (LocaleCurrencySettings) and the terminal's texts
// (LocaleCharacterSet).

// What to do where a sequence of the input does not convert (not in the source set, not in
// the target set, or cut short at the end): handed the output so far and the rest of the input,
// it appends what stands for the sequence and returns how many input bytes that covers, or
// nothing to give the conversion up.
using UnconvertibleSequence =
    std::function<std::optional<std::size_t>(std::string& out, std::string_view rest)>;

// text, from the character set `from` into `to` (iconv's names, "//TRANSLIT" included);
// nothing when iconv knows either set not, or when `unconvertible` gives up.
std::optional<std::string> ConvertCharacterSet(std::string_view text, const char* to,
                                               const char* from,
                                               const UnconvertibleSequence& unconvertible);

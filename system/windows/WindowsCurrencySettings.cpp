#include "WindowsCurrencySettings.h"

#include "RegionalSettings.h"
#include "Utf8.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <windows.h>

namespace {

constexpr std::size_t SymbolLimit = 255;

// The item's text in UTF-8, whatever its length, or nothing when Windows cannot give it.
std::optional<std::string> ItemText(LCTYPE item) {
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, wide.data(), length) != length)
        return std::nullopt;
    wide.resize(static_cast<std::size_t>(length - 1));
    if (wide.empty())
        return std::string();
    const int wideLength = static_cast<int>(wide.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, text.data(), bytes, nullptr, nullptr);
    return text;
}

// A decimal whole number kept in one byte, as a byte-sized setting keeps it: its low eight
// bits, so that 256 reads as 0 and -1 as 255. A text that is not a whole number of a 32-bit
// signed integer's range, or an item that cannot be read, gives 0.
std::uint8_t ByteItem(LCTYPE item) {
    const std::optional<std::string> text = ItemText(item);
    if (!text)
        return 0;
    std::string_view digits = *text;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.remove_prefix(1);
    if (digits.empty())
        return 0;
    std::int64_t value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return 0;
        value = value * 10 + (digit - '0');
        if (value > std::int64_t{INT32_MAX} + 1)
            return 0;
    }
    if (negative)
        value = -value;
    else if (value > INT32_MAX)
        return 0;
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFF);
}

// A separator is one character; an empty one, a longer one or one that cannot be read keeps
// the default.
std::optional<std::string> SeparatorItem(LCTYPE item) {
    std::optional<std::string> text = ItemText(item);
    if (text && CodePoints(*text) == 1)
        return text;
    return std::nullopt;
}

} // namespace

CurrencySettings CurrencySettingsOfUser() {
    CurrencySettings settings;
    if (const std::optional<std::string> symbol = ItemText(LOCALE_SCURRENCY))
        settings.Symbol = std::string(FirstCodePoints(*symbol, SymbolLimit));
    settings.PositivePattern = ByteItem(LOCALE_ICURRENCY);
    settings.NegativePattern = ByteItem(LOCALE_INEGCURR);
    if (std::optional<std::string> separator = SeparatorItem(LOCALE_STHOUSAND))
        settings.GroupSeparator = std::move(*separator);
    if (std::optional<std::string> point = SeparatorItem(LOCALE_SDECIMAL))
        settings.DecimalPoint = std::move(*point);
    settings.Decimals = ByteItem(LOCALE_ICURRDIGITS);
    return settings;
}

void ReadCurrencySettings() {
    ProcessCurrencySettings() = CurrencySettingsOfUser();
}

bool ReadCurrencySettingsOnSettingChange(const wchar_t* area) {
    if (area == nullptr || std::wstring_view(area) != L"intl")
        return false;
    ReadCurrencySettings();
    return true;
}

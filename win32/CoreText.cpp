#include "CoreText.h"

#include "Utf8.h"

// Windows' wchar_t is a UTF-16 unit, of the same size and representation as char16_t.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::string ToCoreText(std::wstring_view text) {
    return Utf8FromUtf16({reinterpret_cast<const char16_t*>(text.data()), text.size()});
}

std::wstring FromCoreText(std::string_view text) {
    const std::u16string units = Utf16FromUtf8(text);
    return {reinterpret_cast<const wchar_t*>(units.data()), units.size()};
}

#include "LocaleCurrencySettings.h"

#include "CharacterSetConversion.h"
#include "RegionalSettings.h"
#include "Utf8.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <langinfo.h>
#include <locale.h>

namespace {

// How a locale places the currency symbol and the sign around the number, in the locale's
// own terms (the cs_precedes, sep_by_space and sign_posn items of its monetary category).
struct Placement {
    int symbolFirst;  // 1 the symbol precedes the number, 0 it follows
    int space;        // 0 none; 1 between the symbol (with a sign beside it) and the number;
                      // 2 between the sign and whatever it touches
    int signPosition; // 0 parentheses around number and symbol, 1 sign before both, 2 after
                      // both, 3 right before the symbol, 4 right after the symbol
    friend bool operator==(const Placement&, const Placement&) = default;
};

struct LayoutRow {
    Placement placement;
    std::uint8_t positive;
    std::uint8_t negative;
};

// Every placement a locale can ask for, with the numbered layouts that reproduce what the
// locale prints for 5 and -5 (symbol $). The comments show the locale's own printing.
//
// No positive layout carries a sign, so the positive column follows the locale's printing
// with the sign left out: the rare locale with a "+" for positives (ckb_IQ) loses it, and a
// space that belongs beside that sign survives only where it falls between symbol and number.
//
// Where a negative has no exact twin among the numbered layouts, the nearest one keeps the
// space between symbol and number exactly as the locale prints it (so a negative lines up
// with the positive of the same locale) and keeps the sign on the same side of the number;
// only a space beside the sign moves or goes.
constexpr std::array<LayoutRow, 30> Layouts{{
    // Symbol after the number.
    {{0, 0, 0}, 1, 4},  // 5$   (5$)
    {{0, 0, 1}, 1, 5},  // 5$   -5$
    {{0, 0, 2}, 1, 7},  // 5$   5$-
    {{0, 0, 3}, 1, 6},  // 5$   5-$
    {{0, 0, 4}, 1, 7},  // 5$   5$-
    {{0, 1, 0}, 3, 15}, // 5 $  (5 $)
    {{0, 1, 1}, 3, 8},  // 5 $  -5 $
    {{0, 1, 2}, 3, 10}, // 5 $  5 $-
    {{0, 1, 3}, 3, 13}, // 5 $  5 -$   no "N -S": the sign moves across the space, "N- S"
    {{0, 1, 4}, 3, 10}, // 5 $  5 $-
    {{0, 2, 0}, 1, 4},  // 5$   (5$)   parentheses leave no sign for the space to set apart
    {{0, 2, 1}, 1, 5},  // 5$   - 5$   no "- NS": the space beside the sign goes
    {{0, 2, 2}, 1, 7},  // 5$   5$ -   no "NS -": the space beside the sign goes
    {{0, 2, 3}, 3, 13}, // 5 $  5- $
    {{0, 2, 4}, 1, 7},  // 5$   5$ -   no "NS -": the space beside the sign goes
    // Symbol before the number.
    {{1, 0, 0}, 0, 0},  // $5   ($5)
    {{1, 0, 1}, 0, 1},  // $5   -$5
    {{1, 0, 2}, 0, 3},  // $5   $5-
    {{1, 0, 3}, 0, 1},  // $5   -$5
    {{1, 0, 4}, 0, 2},  // $5   $-5
    {{1, 1, 0}, 2, 14}, // $ 5  ($ 5)
    {{1, 1, 1}, 2, 9},  // $ 5  -$ 5
    {{1, 1, 2}, 2, 11}, // $ 5  $ 5-
    {{1, 1, 3}, 2, 9},  // $ 5  -$ 5
    {{1, 1, 4}, 2, 12}, // $ 5  $- 5   no "S- N" (de_CH): the sign moves across the space, "S -N"
    {{1, 2, 0}, 0, 0},  // $5   ($5)   parentheses leave no sign for the space to set apart
    {{1, 2, 1}, 0, 1},  // $5   - $5   no "- SN": the space beside the sign goes
    {{1, 2, 2}, 0, 3},  // $5   $5 -   no "SN -": the space beside the sign goes
    {{1, 2, 3}, 0, 1},  // $5   - $5   no "- SN": the space beside the sign goes
    {{1, 2, 4}, 2, 12}, // $ 5  $ -5
}};

// A placement the locale leaves unspecified (CHAR_MAX, as the C locale does) or that no row
// knows gives the default layout 0.
std::uint8_t PatternOf(const Placement& placement, std::uint8_t LayoutRow::*column) {
    for (const LayoutRow& row : Layouts)
        if (row.placement == placement)
            return row.*column;
    return 0;
}

// Owns a locale opened for reading only; the process and thread locales stay as they are.
class OpenedLocale {
public:
    explicit OpenedLocale(const char* name) : handle_(newlocale(LC_ALL_MASK, name, locale_t{})) {}
    ~OpenedLocale() {
        if (handle_ != locale_t{})
            freelocale(handle_);
    }
    OpenedLocale(const OpenedLocale&) = delete;
    OpenedLocale& operator=(const OpenedLocale&) = delete;

    bool IsOpen() const { return handle_ != locale_t{}; }
    const char* Text(nl_item item) const { return nl_langinfo_l(item, handle_); }
    // The one-byte numeric items come as the first byte of their text.
    int Number(nl_item item) const { return static_cast<signed char>(*Text(item)); }

private:
    locale_t handle_;
};

// The locale's text in the character set of its category, converted to UTF-8; nothing when
// the text does not convert, so that a broken item counts as not supplied.
std::optional<std::string> AsUtf8(const char* text, const char* codeset) {
    return ConvertCharacterSet(text, "UTF-8", codeset,
                               [](std::string&, std::string_view) { return std::nullopt; });
}

// A separator must be exactly one character: an empty one (many locales do not group plain
// numbers), a longer one or one that does not convert counts as not supplied.
std::optional<std::string> SeparatorOf(const OpenedLocale& locale, nl_item item, nl_item codeset) {
    std::optional<std::string> text = AsUtf8(locale.Text(item), locale.Text(codeset));
    if (text && CodePoints(*text) == 1)
        return text;
    return std::nullopt;
}

// A locale that does not group plain numbers gets the default ",", unless that is its decimal
// point too (pt_PT, bg_BG, sr_RS, ...) and 1234567.89 would read 1,234,567,89: then the
// separator it groups money with stands in, or else the other of "," and ".".
std::string GroupSeparatorOf(const OpenedLocale& locale, const std::string& decimalPoint) {
    if (std::optional<std::string> numeric = SeparatorOf(locale, THOUSEP, _NL_NUMERIC_CODESET))
        return *numeric;
    if (decimalPoint != ",")
        return ",";
    const std::optional<std::string> monetary =
        SeparatorOf(locale, MON_THOUSANDS_SEP, _NL_MONETARY_CODESET);
    return monetary && *monetary != decimalPoint ? *monetary : ".";
}

constexpr std::size_t SymbolLimit = 255;

} // namespace

CurrencySettings CurrencySettingsOfLocale(const char* localeName) {
    CurrencySettings settings;
    const OpenedLocale locale(localeName);
    if (!locale.IsOpen())
        return settings;

    // Each item comes from its own category, which the environment may set apart from the rest.
    if (const std::optional<std::string> symbol =
            AsUtf8(locale.Text(CURRENCY_SYMBOL), locale.Text(_NL_MONETARY_CODESET)))
        settings.Symbol = std::string(FirstCodePoints(*symbol, SymbolLimit));

    settings.PositivePattern = PatternOf(
        {locale.Number(P_CS_PRECEDES), locale.Number(P_SEP_BY_SPACE), locale.Number(P_SIGN_POSN)},
        &LayoutRow::positive);
    settings.NegativePattern = PatternOf(
        {locale.Number(N_CS_PRECEDES), locale.Number(N_SEP_BY_SPACE), locale.Number(N_SIGN_POSN)},
        &LayoutRow::negative);

    settings.DecimalPoint = SeparatorOf(locale, RADIXCHAR, _NL_NUMERIC_CODESET).value_or(".");
    settings.GroupSeparator = GroupSeparatorOf(locale, settings.DecimalPoint);

    // CHAR_MAX (or a negative byte) is the locale's way of leaving the count unspecified.
    const int decimals = locale.Number(FRAC_DIGITS);
    if (decimals >= 0 && decimals < CHAR_MAX)
        settings.Decimals = static_cast<std::uint8_t>(decimals);
    return settings;
}

void ReadCurrencySettings() {
    ProcessCurrencySettings() = CurrencySettingsOfLocale("");
}

#include "TextAnswer.h"

#include "FormattedText.h"
#include "ProgramCatalogue.h"
#include "Utf8.h"

#include <optional>

namespace {

// The command as it is typed, which starts each refusal, as in every GNU program; the
// program's own name (programName) is what its windows show.
constexpr std::string_view commandName = "paytrove";
constexpr std::size_t shownCharacters = 40;

// The character that the UTF-8 sequence at the start of text encodes; a surrogate's
// sequence is no character.
std::optional<DecodedCharacter> DecodeCharacter(std::string_view text) {
    const std::optional<DecodedCharacter> decoded = DecodeUtf8(text);
    if (decoded && IsSurrogate(decoded->codePoint)) {
        return std::nullopt;
    }
    return decoded;
}

// Characters that move the cursor, change the terminal's state or reorder the text
// around them when written as they are.
bool NeedsEscape(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendHex(std::string& out, char32_t value, int digits) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += hexDigits[(value >> shift) & 0xF];
    }
}

void AppendEscaped(std::string& out, char32_t c) {
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        break;
    }
    if (c < 0x80) {
        out += "\\x";
        AppendHex(out, c, 2);
    } else {
        out += "\\u";
        AppendHex(out, c, 4);
    }
}

// Appends the first `limit` characters of text (a byte of invalid UTF-8 counting as one),
// escaped, with double quotes escaped as well when quoted; returns the bytes taken.
std::size_t AppendShown(std::string& out, std::string_view text, std::size_t limit, bool quoted) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < limit; ++characters) {
        const std::optional<DecodedCharacter> decoded = DecodeCharacter(text.substr(at));
        if (!decoded) {
            out += "\\x";
            AppendHex(out, static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        const char32_t c = decoded->codePoint;
        if (c == '\\' || (quoted && c == '"')) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (NeedsEscape(c)) {
            AppendEscaped(out, c);
        } else {
            out += text.substr(at, decoded->length);
        }
        at += decoded->length;
    }
    return at;
}

} // namespace

TextAnswer Refusal(std::string_view message, int exitStatus) {
    TextAnswer answer;
    answer.standardError.append(commandName).append(": ").append(message).append("\n");
    answer.exitStatus = exitStatus;
    return answer;
}

TextAnswer WriteFailure() {
    // TRANSLATORS: When the command line's answer cannot be written, as to a full disk.
    constexpr std::string_view cannotWrite = N_("standard output cannot be written");
    return Refusal(ProgramCatalogue().Translate(cannotWrite), exitWriteFailed);
}

std::string EscapedText(std::string_view text) {
    std::string out;
    AppendShown(out, text, text.size(), false);
    return out;
}

std::string QuotedArgument(std::string_view argument) {
    const Catalogue& catalogue = ProgramCatalogue();
    // TRANSLATORS: The quotation mark that opens an argument of a command line which a
    // refusal names, as in: amount "12x" rejected at character 3. The language's own opening
    // quotation mark, with a space after it where the language puts one.
    std::string out(catalogue.Translate(NC_("opening quotation mark", "\"")));
    const std::size_t taken = AppendShown(out, argument, shownCharacters, true);
    // TRANSLATORS: The quotation mark that closes an argument of a command line which a
    // refusal names: the language's own closing quotation mark, with a space before it where
    // the language puts one.
    out += catalogue.Translate(NC_("closing quotation mark", "\""));
    if (taken < argument.size()) {
        // TRANSLATORS: An argument of a command line that a refusal names, cut short: the
        // first %s is its start in quotation marks, the second its length in bytes.
        const PluralText shortened = NP_("%s... (%s byte)", "%s... (%s bytes)");
        return FilledText(ProgramCatalogue().Plural(shortened, argument.size()),
                          {out, DecimalText(argument.size())});
    }
    return out;
}

/*
 * Both directions walk the text one character at a time, and neither stops at malformed input.
 */
#include "CoreText.h"

#include "Utf8.h"

namespace {

// U+20AC fits one unit; U+1F600 becomes the pair D83D DE00. A lone surrogate is below 0x10000 and
// passes through unchanged.
void AppendUtf16(QString& out, char32_t c) {
    if (c < 0x10000) {
        out += QChar(char16_t(c));
    } else {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    }
}

} // namespace

std::string ToCoreText(const QString& text) {
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        // Only a complete pair is joined into one code point; the bounds check keeps a high
        // surrogate at the very end single.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()));
            ++i;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

QString FromCoreText(std::string_view text) {
    QString out;
    out.reserve(qsizetype(text.size()));
    std::size_t i = 0;
    while (i < text.size()) {
        // A lone surrogate comes back as the UTF-16 unit it left as.
        const std::optional<DecodedCharacter> decoded = DecodeUtf8(text.substr(i));
        if (!decoded) {
            out += QChar::ReplacementCharacter;
            // Skipping just one byte lets decoding resume at the next valid character.
            ++i;
            continue;
        }
        AppendUtf16(out, decoded->codePoint);
        i += decoded->length;
    }
    return out;
}

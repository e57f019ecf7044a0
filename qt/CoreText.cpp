#include "CoreText.h"

#include "Utf8.h"

// Through QStringView, which takes the units as they are: QString::fromUtf16 would drop a
// leading U+FEFF as a byte order mark.
std::string ToCoreText(const QString& text) {
    return Utf8FromUtf16(std::u16string_view(QStringView(text).utf16(), std::size_t(text.size())));
}

QString FromCoreText(std::string_view text) {
    return QStringView(Utf16FromUtf8(text)).toString();
}

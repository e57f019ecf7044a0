#pragma once

#include <QString>

#include <string>
#include <string_view>

// The calculator core works on UTF-8 texts, the windows on UTF-16. A field may hold a lone
// surrogate (pasted from a broken source), which UTF-8 cannot carry; it crosses as its own
// three-byte sequence, the way WTF-8 carries it, so that a message quoting the field shows
// exactly what the field holds.
std::string ToCoreText(const QString& text);
QString FromCoreText(std::string_view text);

#include "GettextCatalogue.h"

#include <filesystem>
#include <libintl.h>
#include <locale.h>

namespace {

constexpr const char* domain = "paytrove";
// The catalogue every build has, which tells a folder of the program's catalogues.
constexpr const char* englishCatalogue = "en/LC_MESSAGES/paytrove.mo";
// From the program's folder: bin/ when installed, a folder or two below the tree's top in
// the build tree.
constexpr int foldersUp = 3;

// What gettext hands back for a key: its translation, or the key itself, which it returns as
// the very pointer it was given.
const char* Looked(const std::string& key, const char* translated) {
    return translated == key.c_str() ? nullptr : translated;
}

} // namespace

GettextCatalogue::GettextCatalogue(const std::string& localeFolder) {
    setlocale(LC_MESSAGES, "");
    bindtextdomain(domain, localeFolder.c_str());
    // The program works in UTF-8 and writes in the locale's character set itself.
    bind_textdomain_codeset(domain, "UTF-8");
}

std::string_view GettextCatalogue::Translate(std::string_view marked) const {
    // The empty text's translation is the catalogue's header.
    if (marked.empty()) {
        return marked;
    }
    const std::string key(marked);
    if (const char* translated = Looked(key, dgettext(domain, key.c_str()))) {
        return translated;
    }
    return MessageText(marked);
}

std::string_view GettextCatalogue::Plural(const PluralText& text, unsigned long count) const {
    const std::string singular(text.singular);
    const std::string plural(text.plural);
    const char* translated = dngettext(domain, singular.c_str(), plural.c_str(), count);
    if (translated == singular.c_str()) {
        return text.singular;
    }
    if (translated == plural.c_str()) {
        return text.plural;
    }
    return translated;
}

std::string GettextCatalogue::Language() const {
    // The header of the chosen catalogue is the translation of the empty text.
    const std::string header = dgettext(domain, "");
    constexpr std::string_view field = "Language: ";
    const std::size_t at = header.find(field);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + field.size();
    return header.substr(start, header.find('\n', start) - start);
}

std::string ProgramLocaleFolder() {
    std::error_code error;
    std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (int up = 0; up < foldersUp && !folder.empty(); ++up, folder = folder.parent_path()) {
        const std::filesystem::path candidate = folder / "share" / "locale";
        if (std::filesystem::exists(candidate / englishCatalogue, error)) {
            return candidate.string();
        }
    }
    return "/usr/share/locale";
}

/*
 * Chooses one message catalogue for the whole process and hands out a reference to it. The wanted
 * languages, those of LANGUAGE ahead of the user's display languages, pass through CatalogueNames,
 * and the resulting names are tried in order against the program's resources until one holds a
 * valid catalogue. When none does, the caller gets English() instead. The choice is made at the
 * first call and kept.
 */
#include "WindowsCatalogue.h"

#include "LanguageFallback.h"
#include "MoCatalogue.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// The user's display languages, most wanted first ("de-DE", "en-US").
std::vector<std::string> PreferredLanguages() {
    ULONG count = 0;
    ULONG characters = 0;
    // With no buffer this call just reports the size needed, in wide characters and with the
    // terminators counted.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &characters)) {
        return {};
    }
    std::wstring list(characters, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &characters)) {
        return {};
    }
    // Each name ends in a NUL, the list in another.
    std::vector<std::string> languages;
    // For "de-DE", "en-US" the names start at 0 and 6; the closing NUL at 12 ends the loop.
    for (std::size_t at = 0; at < list.size() && list[at] != L'\0';) {
        const std::size_t end = list.find(L'\0', at);
        std::string name;
        for (std::size_t c = at; c < end; ++c) {
            name += static_cast<char>(list[c] < 0x80 ? list[c] : L'?');
        }
        languages.push_back(name);
        at = end + 1;
    }
    return languages;
}

// The compiled catalogue of that name among the program's resources, or empty.
std::string_view CatalogueResource(const std::string& language) {
    const std::string name = "CATALOGUE_" + language;
    const HRSRC found = FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(10)); // RT_RCDATA
    if (found == nullptr) {
        return {};
    }
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded == nullptr ? nullptr : LockResource(loaded);
    if (bytes == nullptr) {
        return {};
    }
    // The length has to come from the resource itself, as its bytes carry no terminator.
    return {static_cast<const char*>(bytes), SizeofResource(nullptr, found)};
}

// The languages of LANGUAGE ("de:fr"), which gettext reads on Windows too, before the user's.
std::vector<std::string> WantedLanguages() {
    std::vector<std::string> languages;
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            languages.emplace_back(rest.substr(0, colon));
            // "de:" gives just "de", while "de::fr" also hands on an empty name between the two.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (std::string& language : PreferredLanguages()) {
        languages.push_back(std::move(language));
    }
    return languages;
}

std::unique_ptr<MoCatalogue> ChosenCatalogue() {
    for (const std::string& language : CatalogueNames(WantedLanguages())) {
        const std::string_view bytes = CatalogueResource(language);
        if (bytes.empty()) {
            continue;
        }
        auto catalogue = std::make_unique<MoCatalogue>(bytes);
        // A resource that is present but not valid is passed over like an absent one, so the next
        // language gets its turn.
        if (catalogue->Valid()) {
            return catalogue;
        }
    }
    return nullptr;
}

} // namespace

const Catalogue& WindowsCatalogue() {
    // A null result is kept as well, so the search is not repeated.
    static const std::unique_ptr<MoCatalogue> chosen = ChosenCatalogue();
    if (chosen == nullptr) {
        return English();
    }
    return *chosen;
}

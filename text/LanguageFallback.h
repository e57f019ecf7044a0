#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The catalogues to try for a list of display languages as Windows names them ("pt-BR",
// "zh-Hans-CN"), most wanted first: each language with its region, then without it
// ("pt_BR", "pt"), as gettext's catalogues are named; a name met twice is tried once. The
// program's own English comes after them all.
inline std::vector<std::string> CatalogueNames(const std::vector<std::string>& languages) {
    std::vector<std::string> names;
    const auto add = [&](std::string name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    };
    for (std::string_view language : languages) {
        const std::size_t first = language.find_first_of("-_");
        const std::string_view base = language.substr(0, first);
        if (first != std::string_view::npos) {
            // "zh-Hans-CN": the script between is no part of a catalogue's name.
            const std::size_t last = language.find_last_of("-_");
            add(std::string(base) + "_" + std::string(language.substr(last + 1)));
        }
        add(std::string(base));
    }
    return names;
}

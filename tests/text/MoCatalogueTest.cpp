// The reader of compiled catalogues that the Windows programs use, against the C library's
// gettext, for every text of every catalogue the build compiles and for the plural rules of
// every language: the same translation, the same plural form, the same text where there is
// none.
#include "MoCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <libintl.h>
#include <limits>
#include <locale.h>
#include <string>
#include <vector>

// Counts the changes of gettext's settings; raised, it forgets the translations it found.
extern "C" int _nl_msg_cat_cntr;

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Makes the C library's gettext read the catalogues of the language in folder.
void UseLanguage(const char* domain, const std::filesystem::path& folder,
                 const std::string& language) {
    ASSERT_NE(setlocale(LC_ALL, "en_US.UTF-8"), nullptr);
    setenv("LANGUAGE", language.c_str(), 1);
    bindtextdomain(domain, folder.c_str());
    bind_textdomain_codeset(domain, "UTF-8");
    ++_nl_msg_cat_cntr;
}

// The C library's answer, as a Catalogue gives it: the text itself where it has none.
std::string_view Glibc(const char* domain, const std::string& key) {
    const char* translated = dgettext(domain, key.c_str());
    return translated == key.c_str() ? MessageText(key) : std::string_view(translated);
}

std::string_view GlibcPlural(const char* domain, const std::string& singular,
                             const std::string& plural, unsigned long count) {
    const char* translated = dngettext(domain, singular.c_str(), plural.c_str(), count);
    return translated;
}

std::vector<std::filesystem::path> Languages(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> languages;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        languages.push_back(entry.path());
    }
    return languages;
}

// Counts around every edge that a language's rule has: the small ones, the teens, each
// hundred's, and the large ones where unsigned arithmetic could wrap, as far as a count
// reaches (32 bits on some processors, 64 on others).
std::vector<unsigned long> Counts() {
    std::vector<unsigned long> counts;
    for (unsigned long count = 0; count <= 1000; ++count) {
        counts.push_back(count);
    }
    for (unsigned long long count : {1001ULL, 1011ULL, 1021ULL, 100000ULL, 1000000ULL,
                                     4294967295ULL, 4294967296ULL, 18446744073709551615ULL}) {
        if (count <= std::numeric_limits<unsigned long>::max()) {
            counts.push_back(static_cast<unsigned long>(count));
        }
    }
    return counts;
}

TEST(MoCatalogue, TranslatesEveryTextOfEveryCatalogueAsGettextDoes) {
    const std::vector<std::filesystem::path> languages = Languages(PAYTROVE_LOCALE_DIR);
    ASSERT_FALSE(languages.empty());
    for (const std::filesystem::path& language : languages) {
        const std::string name = language.filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = Contents(language / "LC_MESSAGES" / "paytrove.mo");
        const MoCatalogue catalogue(bytes);
        ASSERT_TRUE(catalogue.Valid());
        UseLanguage("paytrove", PAYTROVE_LOCALE_DIR, name);
        EXPECT_EQ(catalogue.Language(), name);
        for (std::size_t index = 0; index < catalogue.Size(); ++index) {
            const std::string key(catalogue.KeyAt(index));
            if (key.empty()) {
                continue;
            }
            if (!catalogue.HasPluralForms(index)) {
                EXPECT_EQ(catalogue.Translate(key), Glibc("paytrove", key)) << key;
                continue;
            }
            const std::string plural = "English plural of " + key;
            const PluralText text{key, plural};
            for (unsigned long count : Counts()) {
                ASSERT_EQ(catalogue.Plural(text, count),
                          GlibcPlural("paytrove", key, plural, count))
                    << key << " " << count;
            }
        }
        // What the catalogue lacks is the program's own English, a context left out.
        EXPECT_EQ(catalogue.Translate("no such context\004no such text"), "no such text");
        EXPECT_EQ(catalogue.Translate("no such text"), "no such text");
        EXPECT_EQ(catalogue.Plural({"one thing", "%s things"}, 1), "one thing");
        EXPECT_EQ(catalogue.Plural({"one thing", "%s things"}, 3), "%s things");
    }
}

TEST(MoCatalogue, PicksThePluralFormOfEveryLanguagesRuleAsGettextDoes) {
    for (const std::filesystem::path& language : Languages(PLURAL_RULES_DIR)) {
        const std::string name = language.filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = Contents(language / "LC_MESSAGES" / "plural-rule.mo");
        const MoCatalogue catalogue(bytes);
        ASSERT_TRUE(catalogue.Valid());
        UseLanguage("plural-rule", PLURAL_RULES_DIR, name);
        for (unsigned long count : Counts()) {
            ASSERT_EQ(catalogue.Plural({"one", "many"}, count),
                      GlibcPlural("plural-rule", "one", "many", count))
                << count;
        }
    }
}

// A catalogue says its byte order in its first word, whatever the processor reading it: the
// same texts compiled in either order read alike, key by key and form by form.
TEST(MoCatalogue, ReadsACatalogueInEitherByteOrder) {
    const std::filesystem::path orders(BYTE_ORDERS_DIR);
    const std::vector<std::filesystem::path> languages = Languages(orders / "little");
    ASSERT_FALSE(languages.empty());
    for (const std::filesystem::path& language : languages) {
        const std::string name = language.filename().string();
        SCOPED_TRACE(name);
        const std::filesystem::path file =
            std::filesystem::path(name) / "LC_MESSAGES" / "paytrove.mo";
        const std::string littleBytes = Contents(orders / "little" / file);
        const std::string bigBytes = Contents(orders / "big" / file);
        ASSERT_EQ(littleBytes.substr(0, 4), "\xDE\x12\x04\x95");
        ASSERT_EQ(bigBytes.substr(0, 4), "\x95\x04\x12\xDE");
        const MoCatalogue little(littleBytes);
        const MoCatalogue big(bigBytes);
        ASSERT_TRUE(little.Valid());
        ASSERT_TRUE(big.Valid());
        ASSERT_EQ(big.Size(), little.Size());
        EXPECT_EQ(big.Language(), name);
        EXPECT_EQ(little.Language(), name);
        for (std::size_t index = 0; index < little.Size(); ++index) {
            const std::string key(little.KeyAt(index));
            ASSERT_EQ(big.KeyAt(index), key);
            ASSERT_EQ(big.HasPluralForms(index), little.HasPluralForms(index)) << key;
            EXPECT_EQ(big.Translate(key), little.Translate(key)) << key;
            if (little.HasPluralForms(index)) {
                const PluralText text{key, "plural"};
                for (unsigned long count : {0UL, 1UL, 2UL, 3UL, 5UL, 11UL, 21UL, 102UL, 111UL}) {
                    EXPECT_EQ(big.Plural(text, count), little.Plural(text, count))
                        << key << " " << count;
                }
            }
        }
    }
}

// What is not a catalogue, or one whose tables point outside it, translates nothing.
TEST(MoCatalogue, ReadsNothingFromWhatIsNoCatalogue) {
    const std::string english =
        Contents(std::filesystem::path(PAYTROVE_LOCALE_DIR) / "en" / "LC_MESSAGES" / "paytrove.mo");
    ASSERT_TRUE(MoCatalogue(english).Valid());
    std::vector<std::string> broken{"", std::string(27, '\0'), "not a catalogue at all, no"};
    for (std::size_t cut : {std::size_t(28), english.size() / 2, english.size() - 1}) {
        broken.push_back(english.substr(0, cut));
    }
    // An entry's length that runs past the end.
    std::string longEntry = english;
    longEntry[std::size_t(static_cast<unsigned char>(english[12])) + 3] = '\x7f';
    broken.push_back(longEntry);
    for (const std::string& bytes : broken) {
        const MoCatalogue catalogue(bytes);
        EXPECT_FALSE(catalogue.Valid()) << bytes.size();
        EXPECT_EQ(catalogue.Translate("button\004About"), "About");
    }
}

} // namespace

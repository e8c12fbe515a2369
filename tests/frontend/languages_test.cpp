/*
 * Holds each language table up against the English one: as many lines, the same numbered
 * placeholders, and a glyph for each character in its own case and in upper case. The Title test
 * loads the tables in turn through the Languages singleton and puts both interface lines and hero
 * descriptions through one shared comparison. The two plain tests call static functions and need
 * no scene.
 */
#include <regex>
#include <set>

#include "engine/platform/utf8.h"
#include "engine/ui/fonts.h"
#include "frontend/title_test.h"

namespace {

using Language = Languages::Language;

// The order follows the Language values from 1 up, since the test casts index + 1: "es" at index 3
// is loaded as value 4.
constexpr const char* kTables[] = {"en-US", "zh-CN", "zh-TW", "es", "ja", "ru", "fr", "pt"};

// A set, so a translation may reorder or repeat placeholders: "{1} of {0}" matches "{0}: {1}", but
// a line that drops {1} does not.
std::set<std::string> PlaceholdersOf(const std::string& line) {
    static const std::regex placeholder(R"(\{\d+\})");
    return {std::sregex_token_iterator(line.begin(), line.end(), placeholder), {}};
}

void ExpectSameShape(const std::vector<std::string>& table, const std::vector<std::string>& english) {
    // Stops here on a mismatch, because the loop reads english at the table's indexes. Only this
    // function ends; the caller goes on.
    ASSERT_EQ(table.size(), english.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(PlaceholdersOf(table[i]), PlaceholdersOf(english[i])) << "line " << i;
        for (const char32_t character : Utf8::Decode(table[i])) {
            EXPECT_TRUE(Fonts::HasGlyph(character) && Fonts::HasGlyph(Utf8::ToUpper(character))) << table[i];
        }
    }
}

TEST_F(Title, AllTablesHaveTheSameLinesAndPlaceholdersAndTheFontsHaveEveryGlyph) {
    Visit();
    Languages& languages = *Languages::singleton;
    const auto english = Languages::ReadLanguageText("Lang/en-US");
    const auto heroes = Languages::ReadLanguageText("HeroItemDes/HeroItemDes_en");
    EXPECT_EQ(std::ssize(english), static_cast<int>(Line::Count));
    EXPECT_EQ(heroes.size(), 21U);
    for (int i = 0; i < std::ssize(kTables); ++i) {
        SCOPED_TRACE(kTables[i]);
        languages.language = static_cast<Language>(i + 1);
        languages.LoadLanguage();
        EXPECT_EQ(languages.currentText, Languages::ReadLanguageText(std::string("Lang/") + kTables[i]));
        ExpectSameShape(languages.currentText, english);
        ExpectSameShape(languages.GetHeroItemDesText(), heroes);
        EXPECT_EQ(TextOf(Line::QuitQuestion) == "Do you want to quit the game?", i == 0);
        // The two Chinese tables bring their own hero descriptions, and the other languages show
        // the English text.
        EXPECT_EQ(languages.GetHeroItemDesText() != heroes, std::string_view(kTables[i]).starts_with("zh"));
    }
    EXPECT_TRUE(Fonts::HasGlyph(U'☣') && Fonts::HasGlyph(U'∞') && Fonts::HasGlyph(U'…'));
}

TEST(LanguageTables, AreSplitAtEveryLineEndWithoutTrimming) {
    // A run of line ends counts as one break, so the empty line after A disappears, while a line
    // holding just a space stays.
    EXPECT_THAT(Languages::SplitLines("A\r\n\r\nB\n \nC"), testing::ElementsAre("A", "B", " ", "C"));
}

TEST(LanguageTables, FollowTheSystemLocale) {
    // "frr_DE" begins like French but is another language, so comparing the first two letters
    // would not do. "zh" without a region falls back to English.
    const std::pair<const char*, Language> cases[] = {{"pt_BR", Language::Portuguese},
                                                      {"ja", Language::Japanese},
                                                      {"zh_TW", Language::TraditionalChinese},
                                                      {"zh_CN", Language::SimplifiedChinese},
                                                      {"zh", Language::English},
                                                      {"frr_DE", Language::English},
                                                      {"", Language::English}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(Languages::OfLocale(locale), language) << locale;
}

}  // namespace

/*
 * Loads the text of one language and looks up lines in it. On start, the one lasting instance
 * takes the stored language, or for Auto one that fits the system's locale, and LoadLanguage reads
 * its tables and sets the fonts' Han style. TextOf then uses a Line's value as an index into the
 * table, so the lines of each file must keep the order of that enumeration.
 */
#include "frontend/languages.h"

#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/ui/fonts.h"
#include "match/data_base.h"

namespace {

using Language = Languages::Language;
using Fonts::HanStyle;

constexpr std::string_view kEnglishHeroes = "HeroItemDes/HeroItemDes_en";
constexpr std::string_view kChineseHeroes = "HeroItemDes/HeroItemDes_ch";

// A row states only what differs from the defaults, such as other hero texts or another Han style.
struct Tables {
    Language language;
    std::string_view lines;
    /// The system locales that choose it begin with one of these.
    std::array<std::string_view, 4> locales = {};
    std::string_view heroes = kEnglishHeroes;
    HanStyle hanStyle = HanStyle::Japanese;
};

// English must stay first, because the fallbacks take row 0. It lists no locales, as OfLocale ends
// in English anyway.
constexpr Tables kTables[] = {
    {Language::English, "Lang/en-US"},
    {Language::SimplifiedChinese, "Lang/zh-CN", {"zh_CN", "zh_SG", "zh_Hans"}, kChineseHeroes, HanStyle::Simplified},
    {Language::TraditionalChinese,
     "Lang/zh-TW",
     {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"},
     kChineseHeroes,
     HanStyle::Traditional},
    {Language::Spanish, "Lang/es", {"es"}},
    {Language::Japanese, "Lang/ja", {"ja"}},
    {Language::Russian, "Lang/ru", {"ru"}},
    {Language::French, "Lang/fr", {"fr"}},
    {Language::Portuguese, "Lang/pt", {"pt"}},
};

// Read when first needed and then kept for the whole run, so references into it stay valid.
const std::vector<std::string>& EnglishText() {
    static const auto english = Languages::ReadLanguageText(kTables[0].lines);
    return english;
}

}  // namespace

void Languages::OnStart() {
    if (singleton) return Object().Destroy();
    singleton = this;
    Object().KeepAcrossScenes();
    language = static_cast<Language>(DataBase::dataBaseScript->gameLanguage);
    // Replaces Auto in this instance only; the database's setting is not changed here.
    if (language == Language::Auto) language = OfLocale(SystemLocale());
    LoadLanguage();
}

void Languages::LoadLanguage() {
    const auto* found = std::ranges::find(kTables, language, &Tables::language);
    // A stored number that matches no row gets the English tables.
    const Tables& tables = found != std::end(kTables) ? *found : kTables[0];
    currentText = ReadLanguageText(tables.lines);
    currentHeroItemDesText = ReadLanguageText(tables.heroes);
    Fonts::SetHanStyle(tables.hanStyle);
}

std::vector<std::string> Languages::ReadLanguageText(std::string_view path) {
    const auto file = Files::Asset(std::string(path) + ".txt");
    const auto text = Files::Read(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    return SplitLines(*text);
}

std::vector<std::string> Languages::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // A last line without a break gives npos, which the minimum turns into the rest of the
        // text.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        // Dropping empty pieces makes "\r\n" count as one break, but a blank line in a file takes
        // no index either: "A\r\n\r\nB" gives just A and B.
        if (end > 0) lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

Language Languages::OfLocale(std::string_view locale) {
    const auto matches = [locale](std::string_view start) {
        // Matches whole parts of a locale: "es" takes "es" and "es_MX" but not "est". The empty
        // entries that fill up a row's array are passed over.
        return !start.empty() && (locale == start || locale.starts_with(std::string(start) + '_'));
    };
    for (const Tables& tables : kTables) {
        if (std::ranges::any_of(tables.locales, matches)) return tables.language;
    }
    return Language::English;
}

const std::string& TextOf(Line line) {
    const auto index = static_cast<std::size_t>(line);
    const auto& current = Languages::singleton;
    // The result refers into the table, so a reference held across LoadLanguage would dangle. A
    // line that the current table lacks comes from English, and at() throws if it is missing there
    // too.
    return current && index < current->currentText.size() ? current->currentText[index] : EnglishText().at(index);
}

std::string NameOf(std::span<const Line> lines, int index, std::string fallback) {
    // The fallback serves an index outside the list, negative ones included.
    return index >= 0 && index < std::ssize(lines) ? TextOf(lines[index]) : std::move(fallback);
}

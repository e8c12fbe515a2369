#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

enum class Line : int;

/// The chosen language and its tables. One lives for the whole run.
class Languages : public Component {
public:
    enum class Language : std::int32_t {
        Auto,
        English,
        SimplifiedChinese,
        TraditionalChinese,
        Spanish,
        Japanese,
        Russian,
        French,
        Portuguese
    };

    static inline Ref<Languages> singleton;

    /// Raised by the settings menu once the new language's tables are loaded.
    Event<> OnDropDownValueChanged;
    Language language = Language::English;
    std::vector<std::string> currentText;

    void LoadLanguage();
    /// Format texts, by a hero's `desIndex`.
    const std::vector<std::string>& GetHeroItemDesText() const { return currentHeroItemDesText; }

    /// The lines of a table such as "Lang/en-US". Throws when it cannot be read.
    static std::vector<std::string> ReadLanguageText(std::string_view path);
    /// Splits at every CR and LF and drops the empty pieces; nothing is trimmed.
    static std::vector<std::string> SplitLines(std::string_view text);
    /// The language for a system locale such as "pt_BR".
    static Language OfLocale(std::string_view locale);

private:
    void OnStart() override;

    std::vector<std::string> currentHeroItemDesText;
};

/// The line in the current language; in English where there is no `Languages` or its table is too short.
const std::string& TextOf(Line line);

/// The text of the line at `index`, or `fallback` when there is none, as for a number that a peer made up.
std::string NameOf(std::span<const Line> lines, int index, std::string fallback);

/// The line with its "{0}", "{1}" and so on filled in.
template <class... Args>
std::string FormatLine(Line line, const Args&... args) {
    return fmt::format(fmt::runtime(TextOf(line)), args...);
}

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Cleans the texts that players choose and others see.
class BadWordsFilter {
public:
    static BadWordsFilter& singleton();

    /// The text cut to 36 UTF-16 units, in valid UTF-8. On a game server, a text in which the letters of a word of
    /// "IllegalWords.txt" appear in order, however far apart, is also lower-cased and masked.
    std::string WordsCheck(std::string_view content);

    /// Relative to the working folder. It is read once, when first needed.
    std::string path = "IllegalWords.txt";

private:
    const std::vector<std::u32string>& IllegalWords();

    std::optional<std::vector<std::u32string>> illegalWords;
};

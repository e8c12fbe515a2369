/*
 * Shortens a player's text and, on a game server, masks it against a word list. WordsCheck cuts
 * first, then searches a lower-cased copy, so letters beyond the cut never count. The list is read
 * on first use and kept, and a later change of path has no effect.
 */
#include "match/bad_words_filter.h"

#include <utf8proc.h>

#include "engine/platform/files.h"
#include "engine/platform/utf8.h"
#include "framework/core/text_rules.h"
#include "match/data_base.h"

namespace {

constexpr int kMostUtf16Units = 36;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr char32_t kByteOrderMark = 0xFEFF;

/// Without the characters that would break or turn the lines of those who are shown it, and at most so long.
std::u32string Cut(std::string_view text) {
    std::u32string kept;
    for (int units = 0; const char32_t character : Utf8::Decode(text)) {
        if (Lattice::TextRules::IsControlCharacter(character)) continue;
        units += character > kLastSingleUnit ? 2 : 1;
        // Counted before the character is added, so a two-unit character is never split: after 35
        // units it would make 37 and is dropped whole.
        if (units > kMostUtf16Units) break;
        kept += character;
    }
    return kept;
}

std::u32string LowerCased(std::u32string text) {
    for (char32_t& character : text) character = utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
    return text;
}

/// Masks each letter of the word wherever it stands from the first place of the letter before it on.
/// True when every letter was found.
bool Mask(const std::u32string& word, const std::u32string& probe, std::u32string& result) {
    // A word without letters would count as found in any text, so the list must not hold one.
    bool complete = true;
    std::size_t from = 0;
    for (const char32_t letter : word) {
        const std::size_t first = probe.find(letter, from);
        if (first == probe.npos) {
            complete = false;
            continue;
        }
        from = first;
        // Searches probe but writes to result, so the stars of one word do not hide letters from
        // the next. The word "cat" turns "a cat sat" into "a *** s**".
        for (std::size_t at = first; at != probe.npos; at = probe.find(letter, at + 1)) result[at] = U'*';
    }
    return complete;
}

std::vector<std::u32string> ReadWords(std::string_view list) {
    std::vector<std::u32string> words(1);
    for (const char32_t character : Utf8::Decode(list)) {
        if (character == U',') {
            words.emplace_back();
        } else if (character > U' ' && character != kByteOrderMark) {
            // Only commas part words; spaces and line breaks vanish, so "ab c,d" gives "abc" and
            // "d". Case is kept, and a word has to be in lower case to match the lower-cased text.
            words.back() += character;
        }
    }
    std::erase(words, U"");
    return words;
}

}  // namespace

BadWordsFilter& BadWordsFilter::singleton() {
    static BadWordsFilter filter;
    return filter;
}

const std::vector<std::u32string>& BadWordsFilter::IllegalWords() {
    if (!illegalWords) illegalWords = ReadWords(Files::Read(path).value_or(""));
    return *illegalWords;
}

std::string BadWordsFilter::WordsCheck(std::string_view content) {
    const std::u32string cut = Cut(content);
    if (!DataBase::IsGameServer()) return Utf8::Encode(cut);

    const std::u32string probe = LowerCased(cut);
    std::u32string masked = probe;
    bool found = false;
    // Mask stands before found, so it runs for every word even after a hit.
    for (const std::u32string& word : IllegalWords()) found = Mask(word, probe, masked) || found;
    return Utf8::Encode(found ? masked : cut);
}

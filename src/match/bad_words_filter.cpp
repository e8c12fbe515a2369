/*
 * Shortens a text and, on a game server, stars out the letters of listed words. Text is decoded to
 * whole characters first, so cutting and masking cannot split a UTF-8 sequence. The search runs on
 * a lower-cased copy whose positions match the cut text one for one. The word list is read on
 * first use and then kept by the single filter.
 */
#include "match/bad_words_filter.h"

#include <utf8proc.h>

#include <array>

#include "engine/platform/files.h"
#include "match/data_base.h"

namespace {

constexpr int kMostUtf16Units = 36;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kByteOrderMark = 0xFEFF;

/// Takes the first character off the text. A byte that begins none counts as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &character);
    // Drops at least one byte, so loops over damaged text still end. The text must not be empty.
    text.remove_prefix(size > 0 ? size : 1);
    return size > 0 ? static_cast<char32_t>(character) : kReplacement;
}

std::string ToUtf8(const std::u32string& characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + size);
    }
    return text;
}

std::u32string Cut(std::string_view text) {
    std::u32string kept;
    for (int units = 0; !text.empty();) {
        const char32_t character = TakeCharacter(text);
        // A character above 0xFFFF takes two UTF-16 units. After 35 plain letters an emoji would
        // make 37, so it is left out whole and 35 characters remain.
        units += character > kLastSingleUnit ? 2 : 1;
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
    bool complete = true;
    std::size_t from = 0;
    for (const char32_t letter : word) {
        const std::size_t first = probe.find(letter, from);
        if (first == probe.npos) {
            complete = false;
            continue;
        }
        // The next letter is sought from this same place, not the one after, and letters need not
        // be adjacent. For "bad" in "abcad" the b is found at 1, the a at 3 and the d at 4, giving
        // "a*c**"; the a at 0 stays.
        from = first;
        for (std::size_t at = first; at != probe.npos; at = probe.find(letter, at + 1)) result[at] = U'*';
    }
    return complete;
}

std::vector<std::u32string> ReadWords(std::string_view list) {
    std::vector<std::u32string> words(1);
    while (!list.empty()) {
        const char32_t character = TakeCharacter(list);
        if (character == U',') {
            words.emplace_back();
        } else if (character > U' ' && character != kByteOrderMark) {
            words.back() += character;
        }
    }
    // An empty word, as from "a,,b" or an empty file, must go: Mask would call it complete and
    // each text would count as a hit.
    std::erase(words, U"");
    return words;
}

}  // namespace

BadWordsFilter& BadWordsFilter::singleton() {
    static BadWordsFilter filter;
    return filter;
}

const std::vector<std::u32string>& BadWordsFilter::IllegalWords() {
    // A file that cannot be read counts as an empty list, and that result is kept too.
    if (!illegalWords) illegalWords = ReadWords(Files::Read(path).value_or(""));
    return *illegalWords;
}

std::string BadWordsFilter::WordsCheck(std::string_view content) {
    const std::u32string cut = Cut(content);
    if (!DataBase::dataBaseScript || !DataBase::dataBaseScript->gameServer) return ToUtf8(cut);

    const std::u32string probe = LowerCased(cut);
    std::u32string masked = probe;
    bool found = false;
    // Mask stands before the "or" so that it runs for each word even after a hit. It searches the
    // probe, not the masked text, so one word's stars do not hide letters from the next.
    for (const std::u32string& word : IllegalWords()) found = Mask(word, probe, masked) || found;
    // A hit returns the lower-cased text with stars; without one the original case is kept.
    return ToUtf8(found ? masked : cut);
}

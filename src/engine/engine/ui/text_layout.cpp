#include "engine/ui/text_layout.h"

#include <array>
#include <charconv>
#include <limits>

#include "engine/platform/utf8.h"
#include "engine/ui/fonts.h"

namespace {

constexpr float kSlack = 0.02f;
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"、。，．：；！？）」』】”ー・ゃゅょっァィゥェォャュョッ,.!?%)";
constexpr std::u32string_view kNeverEndsLine = U"（「『【“(";
constexpr std::u32string_view kEndsPhrase = U"、。，．：；！？）」』】”";
/// A line that breaks at a good place, rather than at the last one, is still at least this full.
constexpr float kFullEnough = 0.5f;
/// How far lines are narrowed at a time to give a lone last character company, in ems.
constexpr float kNarrowingStep = 0.5f;

bool IsIdeographic(char32_t code) { return code >= kFirstIdeographic; }
bool IsHiragana(char32_t code) { return code >= 0x3041 && code <= 0x309F; }
bool NeverStartsLine(char32_t code) { return kNeverStartsLine.find(code) != kNeverStartsLine.npos; }

/// How good a place between two characters is for a line break. Chinese and Japanese put no blanks between words, so
/// the places between their characters are told apart: a break ends a phrase after punctuation, and in Japanese where
/// a run of kana gives way to a new word; elsewhere it may split a word. The last character of a phrase keeps the one
/// before it, since most words there are two characters long. `next` is the character after `after`, or 0.
enum class Break { Never, InsideWord, StartsWord, EndsPhrase };

Break BreakBetween(char32_t before, char32_t after, char32_t next) {
    if (before == U' ') return Break::EndsPhrase;
    if (NeverStartsLine(after) || kNeverEndsLine.find(before) != kNeverEndsLine.npos) return Break::Never;
    if (!IsIdeographic(before) && !IsIdeographic(after)) return Break::Never;
    if (kEndsPhrase.find(before) != kEndsPhrase.npos || IsIdeographic(before) != IsIdeographic(after)) {
        return Break::EndsPhrase;
    }
    if (kEndsPhrase.find(next) != kEndsPhrase.npos) return Break::Never;
    return IsHiragana(before) && !IsHiragana(after) ? Break::StartsWord : Break::InsideWord;
}

/// A single Chinese or Japanese character, with or without the punctuation after it.
bool IsLone(const std::vector<TextBlock::Character>& characters, const TextBlock::TextLine& line) {
    int count = 0;
    bool ideographic = false;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const char32_t code = characters[i].code;
        if (code == U' ' || NeverStartsLine(code)) continue;
        ++count;
        ideographic = IsIdeographic(code);
    }
    return count == 1 && ideographic;
}

std::optional<Color> ReadColor(std::u32string_view digits) {
    const std::string hex = Utf8::Encode(digits) + (digits.size() == 6 ? "FF" : "");
    std::uint32_t rgba = 0;
    const char* end = hex.data() + hex.size();
    if (hex.size() != 8 || std::from_chars(hex.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

/// The tags that are open at a place in the text.
struct Markup {
    std::vector<Color> colors;
    bool bold = false;

    /// Takes a tag off the front of `rest`, if one stands there.
    bool TakeTag(std::u32string_view& rest) {
        constexpr std::u32string_view kColorTag = U"color=#";
        const std::size_t close = rest.front() == U'<' ? rest.find(U'>') : rest.npos;
        if (close == rest.npos) return false;
        const std::u32string_view tag = rest.substr(1, close - 1);
        if (tag == U"b" || tag == U"/b") {
            bold = tag == U"b";
        } else if (tag == U"color=orange" || tag == U"color=green") {
            constexpr Color kOrange = Color::Hex(0xFFA500), kReadableGreen = Color::Hex(0x72C650);
            colors.push_back(tag == U"color=orange" ? kOrange : kReadableGreen);
        } else if (tag == U"/color" && !colors.empty()) {
            colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(kColorTag) ? ReadColor(tag.substr(kColorTag.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        rest.remove_prefix(close + 1);
        return true;
    }
};

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style) {
    const std::u32string decoded = Utf8::Decode(text);
    Markup open;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (style.markup && open.TakeTag(rest)) continue;
        const char32_t code = style.upperCase ? Utf8::ToUpper(rest.front()) : rest.front();
        // In markup, a doubled bracket is a plain one.
        rest.remove_prefix(style.markup && rest.starts_with(U"<<") ? 2 : 1);
        if (code < U' ' && code != U'\n') continue;
        const bool bold = style.bold || open.bold;
        characters.push_back({code, bold, open.colors.empty() ? std::nullopt : std::optional(open.colors.back()),
                              code == U'\n' ? 0 : Fonts::Advance(code, bold) + style.tracking});
    }
    Wrap(std::numeric_limits<float>::infinity());
}

void TextBlock::Wrap(float width) {
    BreakLines(width);
    if (lines.size() < 2 || !IsLone(characters, lines.back()) || splitsWord) return;
    // Narrower lines push more down to the last one, as long as they make no more lines.
    const std::size_t count = lines.size();
    for (float narrower = width - kNarrowingStep; narrower > 0; narrower -= kNarrowingStep) {
        BreakLines(narrower);
        if (lines.size() != count || splitsWord) break;
        if (!IsLone(characters, lines.back())) return;
    }
    BreakLines(width);
}

void TextBlock::BreakLines(float width) {
    lines.clear();
    splitsWord = false;
    TextLine line{0, 0, 0};
    // The line as it would be if it broke at the last place that allows it, and at the last place of each kind.
    std::optional<TextLine> shorter;
    std::array<std::optional<TextLine>, 4> atKind;
    const auto finish = [&](TextLine done, std::size_t next) {
        lines.push_back(done);
        line = {next, next, 0};
        shorter.reset();
        atKind.fill(std::nullopt);
    };
    const auto best = [&] {
        const auto& phrase = atKind[static_cast<std::size_t>(Break::EndsPhrase)];
        const auto& word = atKind[static_cast<std::size_t>(Break::StartsWord)];
        const auto& good = !phrase || (word && word->end > phrase->end) ? word : phrase;
        return good && good->width >= kFullEnough * width ? *good : *shorter;
    };
    while (line.end < characters.size()) {
        const Character& character = characters[line.end];
        const bool started = line.end > line.begin;
        if (character.code == U'\n') {
            finish(line, line.end + 1);
            continue;
        }
        const char32_t next = line.end + 1 < characters.size() ? characters[line.end + 1].code : 0;
        if (const Break kind =
                started ? BreakBetween(characters[line.end - 1].code, character.code, next) : Break::Never;
            kind != Break::Never) {
            const Character& last = characters[line.end - 1];
            shorter = TextLine{line.begin, line.end, line.width - (last.code == U' ' ? last.advance : 0)};
            atKind[static_cast<std::size_t>(kind)] = shorter;
        }
        if (started && character.code != U' ' && line.width + character.advance > width + kSlack) {
            splitsWord |= !shorter;
            const TextLine done = shorter ? best() : line;
            finish(done, done.end);
            continue;
        }
        line.width += character.advance;
        ++line.end;
    }
    lines.push_back(line);
}

bool TextBlock::CutTo(Vector2 room) {
    const auto fitting = static_cast<std::size_t>(std::max(1, FloorToInt((room.y + kSlack) / kLineHeight)));
    const bool tooLong = lines.size() > fitting;
    if (tooLong) lines.resize(fitting);
    bool cut = false;
    for (TextLine& line : lines) {
        if (line.begin == line.end || (line.width <= room.x + kSlack && !(tooLong && &line == &lines.back()))) continue;
        const float ellipsis = Fonts::Advance(U'…', characters[line.begin].bold);
        do {
            line.width -= characters[--line.end].advance;
        } while (line.end > line.begin && line.width + ellipsis > room.x);
        characters[line.end].code = U'…';
        characters[line.end++].advance = ellipsis;
        line.width += ellipsis;
        cut = true;
    }
    return cut || tooLong;
}

float TextBlock::Width() const {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

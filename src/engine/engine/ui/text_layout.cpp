#include "engine/ui/text_layout.h"

#include <charconv>
#include <limits>

#include "engine/platform/utf8.h"
#include "engine/ui/fonts.h"

namespace {

constexpr float kSlack = 0.02f;
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"、。，．：；！？）」』】”ー・ゃゅょっァィゥェォャュョッ,.!?%)";
constexpr std::u32string_view kNeverEndsLine = U"（「『【“(";

bool MayBreakBetween(char32_t before, char32_t after) {
    if (before == U' ') return true;
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    return before >= kFirstIdeographic || after >= kFirstIdeographic;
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
    lines.clear();
    splitsWord = false;
    TextLine line{0, 0, 0};
    // The line as it would be if it broke at the last place that allows it.
    std::optional<TextLine> shorter;
    const auto finish = [&](TextLine done, std::size_t next) {
        lines.push_back(done);
        line = {next, next, 0};
        shorter.reset();
    };
    while (line.end < characters.size()) {
        const Character& character = characters[line.end];
        const bool started = line.end > line.begin;
        if (character.code == U'\n') {
            finish(line, line.end + 1);
            continue;
        }
        if (started && MayBreakBetween(characters[line.end - 1].code, character.code)) {
            const Character& last = characters[line.end - 1];
            shorter = TextLine{line.begin, line.end, line.width - (last.code == U' ' ? last.advance : 0)};
        }
        if (started && character.code != U' ' && line.width + character.advance > width + kSlack) {
            splitsWord |= !shorter;
            const TextLine done = shorter.value_or(line);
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

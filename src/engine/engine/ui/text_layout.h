#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

struct TextStyle {
    bool bold = false;
    bool upperCase = false;
    bool markup = false;
    float tracking = 0;

    bool operator==(const TextStyle&) const = default;
};

/// Characters measured and broken into lines. Lengths are in ems: multiples of the font size.
struct TextBlock {
    static constexpr float kLineHeight = 1.32f;

    struct Character {
        char32_t code;
        bool bold;
        /// Set by markup.
        std::optional<Color> color;
        float advance;
    };
    struct TextLine {
        std::size_t begin, end;
        float width;
    };

    std::vector<Character> characters;
    std::vector<TextLine> lines;
    /// A word was longer than a whole line.
    bool splitsWord = false;

    TextBlock() = default;
    /// Broken only at line feeds.
    TextBlock(std::string_view text, const TextStyle& style);

    /// Breaks anew: at blanks and between Chinese or Japanese characters, else anywhere. Between those characters it
    /// prefers the end of a phrase or the start of a word where that leaves the line well filled, never parts a
    /// phrase's last two, and leaves no character alone on the last line where narrower lines can give it company.
    void Wrap(float width);
    /// Ends what is too wide or too long in an ellipsis. True if anything was lost.
    bool CutTo(Vector2 room);

    float Width() const;
    float Height() const { return static_cast<float>(lines.size()) * kLineHeight; }

private:
    void BreakLines(float width);
};

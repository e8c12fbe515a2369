#pragma once

#include <memory>
#include <string>

#include "engine/ui/widget.h"

/// A text. What does not fit its widget shrinks down to `minFontSize` and is then cut off with an ellipsis.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    std::string text;
    float fontSize = 18;
    float minFontSize = 11;
    bool bold = false;
    bool upperCase = false;
    /// Extra room after each character, as a share of the font size.
    float tracking = 0;
    /// Breaks lines to fit the width. Line feeds always break.
    bool wraps = false;
    /// Reads `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<b>` with their closing tags. Text from other players must
    /// pass through `Escape` first.
    bool markup = false;
    Align alignX = Align::Start, alignY = Align::Center;
    /// A rim around the letters, for text over the world.
    Color outline = kClear;

    /// The text in a form that markup shows as it stands.
    static std::string Escape(std::string_view plain);
    /// Markup that shows `markup` in that colour: each channel clamped, and rounded with halves to the even byte.
    static std::string Colored(std::string_view markup, Color color);

    /// Whether some of the text had to be cut off when it was last drawn.
    bool IsCutOff() const;
    /// Whether a word had to be broken across lines when it was last drawn.
    bool SplitsWord() const;
    /// The font size at which it was last drawn, after any shrinking.
    float DrawnFontSize() const;
    /// The width of its widest line as last drawn, in the units of its widget.
    float DrawnWidth() const;

    void Draw(Painter& painter, Rect rect) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    struct Cache;
    Cache& Current();

    std::unique_ptr<Cache> cache;
};

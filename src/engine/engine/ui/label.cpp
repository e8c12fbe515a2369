/*
 * Measures and draws a text through a cache of two blocks. Current rebuilds the unwrapped one when
 * the text, its style or the font revision changes, and the content measures scale from it. Draw
 * copies it and shrinks, wraps and cuts the copy to its widget. The getters for the drawn state
 * read what the last fitting left, so they start over after a rebuild until the next Draw.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include "engine/math/scalar.h"
#include "engine/ui/fonts.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace {

constexpr float kShrinkStep = 0.5f;
/// Layout arithmetic may leave a widget this much smaller than its text.
constexpr float kTolerance = 0.25f;

}  // namespace

struct Label::Cache {
    std::string text;
    TextStyle style;
    unsigned fontRevision = 0;
    TextBlock unwrapped;

    /// In ems.
    float measuredWidth = -1, measuredHeight = 0;

    /// Width, height, font size and wrapping.
    Vector4 fittedTo{-1};
    TextBlock fitted;
    float fittedSize = 0;
    bool cutOff = false;
};

Label::Label() : cache(std::make_unique<Cache>()) {}
// Defined here because the unique_ptr needs the complete Cache to delete it.
Label::~Label() = default;

std::string Label::Escape(std::string_view plain) {
    std::string escaped;
    // Doubles each opening bracket, so a<b becomes a<<b. Going by bytes is sound in UTF-8, where
    // no part of a longer character equals an ASCII byte.
    for (const char byte : plain) escaped.append(byte == '<' ? 2 : 1, byte);
    return escaped;
}

std::string Label::Colored(std::string_view markup, Color color) {
    // A channel of 0.5 gives 127.5, which rounds to 128 and is written as 80.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), markup);
}

Label::Cache& Label::Current() {
    const TextStyle style{.bold = bold, .upperCase = upperCase, .markup = markup, .tracking = tracking};
    // Asked before any measuring, as the call may open the fonts and so change the advances.
    const unsigned revision = Fonts::Revision();
    // The assignment also puts measuredWidth and fittedTo back to -1, so the wrapped height and
    // the fit are worked out anew.
    if (cache->text != text || cache->style != style || cache->fontRevision != revision) {
        *cache = {text, style, revision, TextBlock(text, style)};
    }
    return *cache;
}

bool Label::IsCutOff() const { return cache->cutOff; }

bool Label::SplitsWord() const { return cache->fitted.splitsWord; }

float Label::DrawnFontSize() const { return cache->fittedSize; }

float Label::DrawnWidth() const { return cache->fitted.Width() * cache->fittedSize; }

float Label::ContentWidth() { return Current().unwrapped.Width() * fontSize; }

float Label::ContentHeight(float width) {
    Cache& known = Current();
    if (!wraps) return known.unwrapped.Height() * fontSize;
    // Line breaks depend on the width in ems, 10 for a width of 180 at size 18, so an unchanged
    // ratio reuses the height.
    if (known.measuredWidth != width / fontSize) {
        TextBlock wrapped = known.unwrapped;
        known.measuredWidth = width / fontSize;
        wrapped.Wrap(known.measuredWidth);
        known.measuredHeight = wrapped.Height();
    }
    return known.measuredHeight * fontSize;
}

void Label::Draw(Painter& painter, Rect rect) {
    if (text.empty()) return;
    Cache& known = Current();
    const Vector2 room = rect.Size() + kTolerance;
    // Colour, outline and alignment are left out, since they do not affect the fit and go to the
    // painter on each draw.
    if (const Vector4 wanted(room, fontSize, wraps); std::exchange(known.fittedTo, wanted) != wanted) {
        TextBlock& block = known.fitted = known.unwrapped;
        float& size = known.fittedSize;
        // Tries 18, 17.5 and so on down to 11 with the default sizes, and stops at the first that
        // fits or before falling below minFontSize.
        for (size = fontSize;; size -= kShrinkStep) {
            // Wrapped again at each size, because smaller letters put more ems on a line: 180
            // units hold 10 at size 18 and 15 at size 12.
            if (wraps) block.Wrap(room.x / size);
            // Height counts only from two lines on, so a single line does not shrink for being too
            // tall.
            const bool fits = block.Width() * size <= room.x && !block.splitsWord &&
                              (block.lines.size() == 1 || block.Height() * size <= room.y);
            if (fits || size - kShrinkStep < minFontSize) break;
        }
        // Runs at the size where the loop ended, and cuts what is still too large at the smallest
        // one.
        known.cutOff = block.CutTo(room / size);
    }
    painter.Text(rect, known.fitted, {known.fittedSize, color, outline, alignX, alignY});
}

#pragma once

#include <cstdint>
#include <vector>

/// A small picture of coverage, top row first.
struct Stamp {
    int width = 0, height = 0;
    /// From the pen to the top left corner, y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One way of drawing a character.
struct GlyphKey {
    static constexpr int kPhases = 3;

    char32_t character = 0;
    bool bold = false;
    int pixelSize = 0;
    /// The pen's place between two pixels, in `kPhases` steps.
    int phase = 0;
    /// Thickened, to lie under the plain glyph as its outline.
    bool rim = false;
};

/// The fonts that the settings name. They are opened when first needed in a process with a window; without one, text is
/// measured by a rule of thumb.
namespace Fonts {

/// Chinese and Japanese draw the characters that they share differently.
enum class HanStyle { Japanese, Simplified, Traditional };
void SetHanStyle(HanStyle style);
/// Changes whenever earlier measures and glyphs no longer hold.
unsigned Revision();

/// Opens the fonts even without a window.
bool HasGlyph(char32_t character);
/// As a share of the font size.
float Advance(char32_t character, bool bold);
Stamp Render(const GlyphKey& key);

}  // namespace Fonts

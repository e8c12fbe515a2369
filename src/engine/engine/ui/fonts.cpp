/*
 * Looks characters up in three fonts through FreeType and renders their glyphs to stamps of
 * coverage. Opened builds the library, faces and glyph cache together on first need, and
 * SetHanStyle drops them together when the style changes. Both raise the revision, by which a
 * caller such as Label notices that its measures are stale. Until fonts are open, a process
 * without a window gets its advances from constants.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/platform/application.h"
#include "engine/platform/settings.h"

namespace Fonts {
namespace {

constexpr int kSubpixels = 64;
constexpr float kRimShareOfSize = 0.07f;
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr float kUsualAdvance = 0.55f;

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

/// The main font is a collection with a face for each region.
int FaceIndexOf(HanStyle style) { return style == HanStyle::Simplified ? 2 : style == HanStyle::Traditional ? 3 : 0; }

class OpenFonts {
public:
    struct Glyph {
        // Borrowed from the OpenFonts that found it, so a glyph must not outlive that object.
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
    };

    explicit OpenFonts(HanStyle style)
        : library(Start()),
          regular(Open("fonts.regular", FaceIndexOf(style))),
          heavy(Open("fonts.bold", FaceIndexOf(style))),
          symbols(Open("fonts.symbols", 0)) {}

    /// Index 0 is the font's sign for a character that it lacks.
    const Glyph& Find(char32_t character, bool bold) {
        // Failed lookups are kept too, so each character is searched once per weight. References
        // into the map stay valid while it grows, which lets Find return one.
        const auto [place, isNew] = glyphs[bold].try_emplace(character);
        Glyph& glyph = place->second;
        if (!isNew) return glyph;
        for (const FT_Face face : {(bold ? heavy : regular).get(), symbols.get()}) {
            // The symbols font is asked only while no glyph was found. If it lacks the character
            // too, the index stays 0 and the face is the last one that opened.
            if (face != nullptr && glyph.index == 0) glyph = {face, FT_Get_Char_Index(face, character)};
        }
        FT_Fixed units = 0;
        // Unscaled advances come in font units, so 1024 units in a font of 2048 per em become 0.5.
        if (glyph.face != nullptr && FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &units) == 0) {
            glyph.advance = static_cast<float>(units) / glyph.face->units_per_EM;
        }
        return glyph;
    }

private:
    static Library Start() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("FreeType did not start");
        return {started, FT_Done_FreeType};
    }

    Face Open(std::string_view setting, int index) const {
        const std::string& file = Settings::Get(setting).Text();
        FT_Face face = nullptr;
        // A file without a face at that index is tried again with its first face. If that fails as
        // well, the error is logged and Find passes over the null face.
        if (FT_New_Face(library.get(), file.c_str(), index, &face) != 0 &&
            FT_New_Face(library.get(), file.c_str(), 0, &face) != 0) {
            Log::Error("Cannot open the font {}: install it, or change the setting {}", file, setting);
        }
        return {face, FT_Done_Face};
    }

    // Must stay above the faces: it is needed to open them, and members are destroyed in reverse
    // order, so the faces are closed before the library that owns their memory.
    Library library;
    Face regular, heavy, symbols;
    std::unordered_map<char32_t, Glyph> glyphs[2];
};

HanStyle hanStyle = HanStyle::Japanese;
unsigned revision = 1;
std::optional<OpenFonts> fonts;

OpenFonts& Opened() {
    if (!fonts) {
        fonts.emplace(hanStyle);
        // Advances given out before the fonts were open may have been the constants, so opening
        // them counts as a change.
        ++revision;
    }
    return *fonts;
}

}  // namespace

void SetHanStyle(HanStyle style) {
    if (std::exchange(hanStyle, style) == style) return;
    // The next call that needs a glyph opens the fonts again with the new style's faces.
    fonts.reset();
    ++revision;
}

unsigned Revision() {
    // Opening comes before reading the number. Otherwise a caller would note a revision that its
    // own first measurement makes stale.
    if (Application::hasWindow) Opened();
    return revision;
}

bool HasGlyph(char32_t character) {
    return Opened().Find(character, false).index != 0 && Opened().Find(character, true).index != 0;
}

float Advance(char32_t character, bool bold) {
    // Once HasGlyph or Render has opened the fonts, real advances are used even without a window.
    if (!fonts && !Application::hasWindow) return character < kFirstWideCharacter ? kUsualAdvance : 1;
    return Opened().Find(character, bold).advance;
}

Stamp Render(const GlyphKey& key) {
    const OpenFonts::Glyph& glyph = Opened().Find(key.character, key.bold);
    if (glyph.face == nullptr || FT_Set_Pixel_Sizes(glyph.face, 0, key.pixelSize) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_GlyphSlot slot = glyph.face->glyph;
    // FreeType counts 64 units to a pixel. At 20 pixels the rim is 1.4 pixels, cut to 89 units;
    // small sizes get at least one whole pixel.
    const auto rim = static_cast<FT_Pos>(key.rim ? std::max(1.0f, key.pixelSize * kRimShareOfSize) * kSubpixels : 0);
    FT_Outline_Embolden(&slot->outline, 2 * rim);
    // Emboldening grows the outline up and to the right, so moving it back by one rim leaves equal
    // thickness on all sides. Phase 1 of 3 adds 64 / 3 = 21 units, a third of a pixel.
    FT_Outline_Translate(&slot->outline, key.phase * kSubpixels / GlyphKey::kPhases - rim, -rim);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    Stamp stamp{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot->bitmap_left, slot->bitmap_top};
    for (int row = 0; row < stamp.height; ++row) {
        // Copied row by row because the pitch can be larger than the width.
        const std::uint8_t* start = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        stamp.coverage.insert(stamp.coverage.end(), start, start + stamp.width);
    }
    return stamp;
}

}  // namespace Fonts

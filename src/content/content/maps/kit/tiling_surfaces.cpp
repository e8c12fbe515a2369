// The textures that repeat. Each painter gives the colour at (u, v), and joins up with itself at 0 and 1.

#include "content/maps/kit/chance.h"
#include "content/maps/kit/surface.h"

namespace content {
namespace {

// Pixels along each side. The finest grain used below has 128 swells, which leaves two pixels for
// each.
constexpr int kTextureSize = 256;

Color Grey(float value) { return kWhite.Shaded(value); }
// Rounds down, not towards 0, so that -0.25 gives 0.75 and a pattern runs on evenly below 0.
float Fraction(float value) { return value - std::floor(value); }

/// From -0.5 to 0.5, with so many swells across and up.
float Grain(float u, float v, int across, int up) { return Swell(u * across, v * up, across, up) - 0.5f; }
float Grain(float u, float v, int swells) { return Grain(u, v, swells, swells); }
// Broad swells with finer ones at half strength, from -0.75 to 0.75.
float Mottle(float u, float v, int swells) { return Grain(u, v, swells) + 0.5f * Grain(u, v, swells * 3); }

/// Where a point lies in a wall of blocks.
struct Block {
    /// 0 to 1, the same all over the block.
    float roll;
    /// 0 to 1 across and up the block.
    float x, y;
    /// To the nearest joint, in widths of the texture.
    float inset;
};

/// Every other row is moved along by `stagger` blocks.
Block Bond(float u, float v, int columns, int rows, float stagger) {
    // The cast rounds towards 0, so `u` and `v` must not be negative. With a stagger, `rows`
    // should be even, or two rows with the same shift would meet where the texture repeats.
    const int row = static_cast<int>(v * rows);
    const float along = u * columns + (row % 2) * stagger;
    const float x = Fraction(along), y = Fraction(v * rows);
    // The column wraps, so a block cut by the texture's edge keeps one roll on both sides. With 8
    // columns and a stagger of 0.5, `u` at 0.97 lies at 8.26, which is column 0 again, as is `u`
    // at 0.03. Dividing each distance by its own count makes joints equally thick both ways.
    return {Roll(static_cast<int>(along) % columns, row, columns), x, y,
            std::min(std::min(x, 1 - x) / columns, std::min(y, 1 - y) / rows)};
}

/// The same among irregular stones; `inset` is in widths of a stone.
Block Stones(float u, float v, int count) {
    // The start values only have to exceed any distance to a centre in the nine cells searched.
    float nearest = 9, second = 9, roll = 0;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const int column = static_cast<int>(u * count) + neighbour % 3 - 1;
        const int row = static_cast<int>(v * count) + neighbour / 3 - 1;
        // Cells beyond the edge take the chance of those on the opposite side, so stones carry on
        // across the repeat: with 9 cells, column -1 uses that of column 8.
        const Vector3 chance = Jitter((column + count) % count, (row + count) % count);
        const Vector2 center(column + 0.5f + chance.x * 0.35f, row + 0.5f + chance.y * 0.35f);
        const float distance = Distance(center, Vector2(u * count, v * count));
        // Must come before `nearest` changes, so that a beaten nearest becomes the second.
        // Distances of 0.7, 0.4 and 0.5 leave 0.4 and 0.5, and an inset of 0.1; it is 0 where two
        // centres are equally near.
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest) nearest = distance, roll = chance.z * 0.5f + 0.5f;
    }
    return {roll, 0, 0, second - nearest};
}

/// Blocks of uneven shade between joints of the given width and shade.
Color Laid(const Block& block, float unevenness, float joint, float jointShade, float grain) {
    // With a joint of 0.008, an inset of 0.004 shows the joint's shade, 0.006 is half way, and
    // 0.008 shows the block. An unevenness of 0.2 and a roll of 0.5 make that block 0.9 before the
    // grain.
    return Grey(Lerp(jointShade, 1 - unevenness * block.roll, InverseLerp(joint * 0.5f, joint, block.inset)) + grain);
}

Color Asphalt(float u, float v) {
    // The grain bends the cracks sideways, and can push `u` past 0 or 1, hence the wrap.
    const float crack = Stones(Fraction(u + 0.03f * Grain(u, v, 16)), v, 3).inset;
    // The two factors are multiplied, so a crack fades out where the broad grain sinks to 0. The
    // second one has its ends swapped to be 1 at the crack and 0 away from it.
    const float worn = InverseLerp(0, 0.25f, Grain(u, v, 3)) * InverseLerp(0.025f, 0.005f, crack);
    return Grey(0.9f + 0.12f * Grain(u, v, 128) + 0.1f * Mottle(u, v, 4) - 0.35f * worn);
}

Color Concrete(float u, float v) {
    // A single block fills the texture, so the joint falls on its border and one slab is as large
    // as one repeat.
    const float grain = 0.09f * Mottle(u, v, 4) + 0.05f * Grain(u, v, 24, 3) + 0.05f * Grain(u, v, 128) - 0.05f;
    return Laid(Bond(u, v, 1, 1, 0), 0, 0.008f, 0.72f, grain);
}

Color Planks(float u, float v) {
    // Eight boards lie along `u`, each 0.3 m wide at the 2.4 m that the table gives. Few swells
    // along and many across stretch the grain lengthwise.
    return Laid(Bond(u, v, 1, 8, 0.4f), 0.2f, 0.007f, 0.5f, 0.16f * Grain(u, v, 4, 96) - 0.03f);
}

Color Shingles(float u, float v) {
    const Block block = Bond(u, v, 8, 8, 0.5f);
    // The shade falls from 1.05 at the bottom of a shingle to 0.65 at its top, as if the next row
    // lay over it. The first 8% of its width is the dark gap.
    return Grey((1 - 0.18f * block.roll) * (1.05f - 0.4f * block.y * block.y) * (block.x < 0.08f ? 0.7f : 1));
}

Color Rock(float u, float v) {
    // Doubling `v` makes the slabs about twice as wide as they are high. The factor has to be
    // whole for the pattern to join up.
    const Block slab = Stones(u, Fraction(v * 2 + 0.1f * Grain(u, v, 6)), 3);
    return Laid(slab, 0.12f, 0.04f, 0.76f, 0.14f * Grain(u, v, 3, 20) + 0.08f * Mottle(u, v, 16) - 0.02f);
}

Color Grass(float u, float v) {
    const float blades = Grain(u, v, 96) + Grain(u, v, 40), dry = Mottle(u, v, 5);
    // Dry patches raise red about three times as much as green and leave blue alone, which shifts
    // them towards yellow.
    return Color{0.9f + 0.16f * dry, 0.92f + 0.05f * dry, 0.88f, 1}.Shaded(1 + 0.15f * blades);
}

Color Dirt(float u, float v) {
    const Block pebble = Stones(u, v, 22);
    // Few stones show, and only their middles: a roll of 0.95 gives a pale pebble, 0.9 a dark one,
    // and 0.5 leaves plain soil.
    const float lump = pebble.roll > 0.86f && pebble.inset > 0.3f ? (pebble.roll > 0.93f ? 0.1f : -0.14f) : 0;
    return Grey(0.9f + 0.12f * Mottle(u, v, 6) + 0.08f * Grain(u, v, 96) + lump);
}

Color Rust(float u, float v) {
    const float eaten = InverseLerp(0.02f, 0.2f, Mottle(u, v, 5));
    return Lerp(Grey(0.95f), Color{0.85f, 0.62f, 0.48f, 1}, eaten).Shaded(1 + 0.12f * Grain(u, v, 64));
}

Color ChainLink(float u, float v) {
    // Two sets of diagonals, four to a repeat. `u - v` can be negative, which `Fraction` copes
    // with. Alpha is either 0 or 1, to suit the cutout blend.
    const bool wire = Fraction((u + v) * 4) < 0.17f || Fraction((u - v) * 4) < 0.17f;
    return kWhite.WithAlpha(wire ? 1 : 0);
}

Color Water(float u, float v) {
    const float ripple = Grain(u, v, 6, 14) + 0.5f * Grain(u, v, 20, 36);
    // The last term brightens just the crests, starting at a ripple of 0.3 and reaching its full
    // 0.14 at 0.4.
    return Grey(0.84f + 0.12f * ripple + 0.14f * InverseLerp(0.3f, 0.4f, ripple));
}

bool InWindow(const Block& bay) { return bay.x > 0.2f && bay.x < 0.8f && bay.y > 0.25f && bay.y < 0.75f; }

Color Tower(float u, float v) {
    const Block bay = Bond(u, v, 8, 8, 0);
    return InWindow(bay) ? Color{0.35f, 0.42f, 0.5f, 1}.Shaded(0.7f + 0.6f * bay.roll) : Grey(0.95f);
}

Color NightTower(float u, float v) {
    // The same bays as in `Tower`, so windows sit in the same places by day and by night.
    const Block bay = Bond(u, v, 8, 8, 0);
    if (!InWindow(bay)) return Color::Hex(0x1B2030);
    return Color::Hex(bay.roll > 0.8f ? 0xF0C070 : 0x11151F);
}

// `painter` may be null, for a surface of one plain colour without a texture.
struct Tiling {
    const char* name;
    float metres;
    Color (*painter)(float u, float v);
    float gloss = 0;
    float glow = 0;
    Blend blend = Blend::Opaque;
};

// Names are the keys of the finished map, so a repeated name would replace the earlier entry. The
// painters written in place capture nothing, as they have to become plain function pointers.
const Tiling kTilings[] = {
    {"flat", 1, nullptr},
    {.name = "glow", .metres = 1, .painter = nullptr, .glow = 1},
    {.name = "glass", .metres = 1, .painter = nullptr, .gloss = 0.8f, .blend = Blend::Alpha},
    {.name = "mesh", .metres = 1, .painter = ChainLink, .blend = Blend::Cutout},
    {.name = "sludge", .metres = 6, .painter = Water, .glow = 0.7f},
    {.name = "night_tower", .metres = 28, .painter = NightTower, .glow = 0.9f},
    {"tower", 28, Tower},
    {"water", 9, Water, 0.7f},
    {"asphalt", 9, Asphalt},
    {"concrete", 3, Concrete},
    {"planks", 2.4f, Planks},
    {"shingles", 3.2f, Shingles},
    {"rock", 7, Rock},
    {"grass", 6, Grass},
    {"dirt", 6, Dirt},
    {"rust", 3, Rust},
    {"brick", 3,
     [](float u, float v) { return Laid(Bond(u, v, 6, 14, 0.5f), 0.22f, 0.007f, 0.62f, 0.1f * Mottle(u, v, 4)); }},
    {"masonry", 4,
     [](float u, float v) { return Laid(Bond(u, v, 4, 6, 0.45f), 0.18f, 0.01f, 0.58f, 0.12f * Mottle(u, v, 8)); }},
    {"paving", 3,
     [](float u, float v) { return Laid(Bond(u, v, 3, 3, 0), 0.1f, 0.008f, 0.66f, 0.07f * Mottle(u, v, 8)); }},
    {"tiles", 3,
     [](float u, float v) { return Laid(Bond(u, v, 8, 8, 0), 0.08f, 0.006f, 0.68f, 0.06f * Mottle(u, v, 3)); }, 0.3f},
    {"cobbles", 4,
     [](float u, float v) { return Laid(Stones(u, v, 9), 0.18f, 0.14f, 0.62f, 0.06f * Mottle(u, v, 4)); }},
    {"gravel", 3, [](float u, float v) { return Laid(Stones(u, v, 20), 0.3f, 0.15f, 0.68f, 0.08f * Mottle(u, v, 4)); }},
    {"leaves", 4, [](float u, float v) { return Laid(Stones(u, v, 12), 0.22f, 0.1f, 0.82f, 0.06f * Grain(u, v, 5)); }},
    {"plate", 3,
     [](float u, float v) { return Laid(Bond(u, v, 24, 24, 0.5f), 0, 0.016f, 0.78f, 0.12f * Mottle(u, v, 3)); }, 0.3f},
    {"carpet", 3,
     [](float u, float v) { return Laid(Bond(u, v, 4, 4, 0), 0.1f, 0.003f, 0.88f, 0.1f * Grain(u, v, 128)); }},
    {"plaster", 5, [](float u, float v) { return Grey(0.95f + 0.08f * Mottle(u, v, 4) + 0.04f * Grain(u, v, 96)); }},
    {"metal", 4, [](float u, float v) { return Grey(0.95f + 0.07f * Mottle(u, v, 3) + 0.05f * Grain(u, v, 40, 3)); },
     0.35f},
    {"ribbed", 3,
     [](float u, float v) { return Grey(0.88f + 0.11f * std::sin(u * 20 * kPi) + 0.12f * Grain(u, v, 12, 2)); }, 0.2f},
    {"bark", 2, [](float u, float v) { return Grey(0.88f + 0.3f * Grain(u, v, 20, 3) + 0.1f * Grain(u, v, 48)); }},
    {"straw", 2, [](float u, float v) { return Grey(0.9f + 0.3f * Grain(u, v, 64, 5)); }},
    {"cloth", 3, [](float u, float v) { return Grey(0.94f + 0.14f * Grain(u, v, 7, 2) + 0.04f * Grain(u, v, 128)); }},
    {"snow", 8, [](float u, float v) { return Grey(0.96f + 0.06f * Mottle(u, v, 5) + 0.03f * Grain(u, v, 128)); }},
    {"sand", 8,
     [](float u, float v) {
         // Fourteen whole waves go up the texture, so it joins up. The grain shifts them by as
         // much as 1.1 waves, which makes the ripples wander.
         return Grey(0.94f + 0.035f * std::sin((v * 14 + 2.2f * Grain(u, v, 4)) * 2 * kPi) + 0.06f * Grain(u, v, 128));
     }},
    {"awning", 0.9f, [](float u, float) { return Grey(u < 0.5f ? 1 : 0.72f); }},
    {"hazard", 0.6f, [](float u, float v) { return Color::Hex(Fraction(u + v) < 0.5f ? 0xE8B828 : 0x24242A); }},
};

}  // namespace

Surfaces TilingSurfaces() {
    constexpr float kGlassOpacity = 0.22f;
    Surfaces surfaces;
    for (const Tiling& tiling : kTilings) {
        Material material{.blend = tiling.blend, .gloss = tiling.gloss};
        if (tiling.blend == Blend::Alpha) material.color.a = kGlassOpacity;
        if (const auto painter = tiling.painter) {
            // The painter is captured by value, so the function does not depend on the loop's
            // variables.
            material.texture = Texture::Make([painter] { return Image::Paint(kTextureSize, kTextureSize, painter); });
        }
        surfaces[tiling.name] = {Material::Make(material), tiling.metres, tiling.glow};
    }
    return surfaces;
}

}  // namespace content

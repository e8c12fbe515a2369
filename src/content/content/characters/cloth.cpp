/*
 * Paints two tiling cloth textures by laying thresholded noise over white. Both go through Cloth,
 * which keeps the corner plain and wraps the image in a material. Each material is made on the
 * first call and shared by later callers.
 */
#include "content/characters/cloth.h"

#include "content/maps/kit/chance.h"

namespace art {

namespace {

constexpr int kTextureSize = 256;

/// Repeats with the texture, `across` by `up` times.
float Blots(float u, float v, int across, int up) {
    // Scales the coordinates and the repeat counts together, so that finer octaves tile too. The
    // three weights add up to 1.
    const auto octave = [&](int fineness) {
        return content::Swell(u * static_cast<float>(across * fineness), v * static_cast<float>(up * fineness),
                              across * fineness, up * fineness);
    };
    return octave(1) * 0.68f + octave(2) * 0.22f + octave(5) * 0.1f;
}

// A narrow ramp instead of a hard step, which softens the edges of blots: for level 0.6, a value
// of 0.595 gives 0.25.
float Above(float level, float value) { return InverseLerp(level - 0.01f, level + 0.01f, value); }

/// Plain paints all read the texture's corner, so that is left white.
MaterialPtr Cloth(Color (*pattern)(float u, float v)) {
    const auto painted = [pattern](float u, float v) {
        constexpr float kCorner = 1.0f / kTextureSize;
        return std::min(u, 1 - u) < kCorner && std::min(v, 1 - v) < kCorner ? kWhite : pattern(u, v);
    };
    return Material::Make(
        {.texture = Texture::Make([=] { return Image::Paint(kTextureSize, kTextureSize, painted); })});
}

}  // namespace

MaterialPtr Camouflage() {
    static const MaterialPtr material = Cloth([](float u, float v) {
        Color color = Lerp(kWhite, Color{0.76f, 0.8f, 0.76f}, Above(0.48f, Blots(u, v, 7, 11)));
        // Later layers cover earlier ones, so the order matters.
        color = Lerp(color, Color{0.74f, 0.64f, 0.6f}, Above(0.6f, Blots(u, v, 8, 12)));
        return Lerp(color, Color{0.52f, 0.53f, 0.53f}, Above(0.67f, Blots(u, v, 10, 15)));
    });
    return material;
}

MaterialPtr Filth() {
    static const MaterialPtr material = Cloth([](float u, float v) {
        const Color dirty = Lerp(kWhite, Color{0.68f, 0.66f, 0.56f}, InverseLerp(0.38f, 0.75f, Blots(u, v, 6, 5)));
        // The fine noise frays the edges of the stains: 0.62 with fine noise of 0.7 becomes 0.68,
        // which is past the threshold.
        const float soaked = Blots(u, v, 7, 4) + 0.3f * (Blots(u, v, 30, 16) - 0.5f);
        return Lerp(dirty, Lerp(Color{0.68f, 0.2f, 0.17f}, Color{0.45f, 0.1f, 0.1f}, InverseLerp(0.66f, 0.8f, soaked)),
                    Above(0.66f, soaked));
    });
    return material;
}

}  // namespace art

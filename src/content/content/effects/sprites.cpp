/*
 * Paints the particle and stain textures from formulas. A painter takes a point in a square from
 * -1 to 1 and gives a colour whose alpha is the shape, and Painted makes a texture of it. Shapes
 * come from distance, bearing and Turbulence, cut by soft edges. The public functions keep their
 * textures in local statics, so the first call sets them up and later calls share them.
 */
#include "content/effects/sprites.h"

#include "content/maps/kit/chance.h"
#include "engine/math/random.h"

namespace art::sprite {

namespace {

/// `painter` gets points from -1 to 1 about the middle.
template <class Painter>
TexturePtr Painted(int size, Painter painter) {
    // The closure copies the painter and the size, so it can run after Painted has returned.
    return Texture::Make(
        [=] {
            return Image::Paint(size, size, [&](float u, float v) { return painter(Vector2{u, v} * 2.0f - 1.0f); });
        },
        {.repeat = false});
}

/// 1 well inside `edge`, falling to 0 at it over `softness`.
float Inside(float distance, float edge, float softness) { return SmoothStep((edge - distance) / softness); }

// In radians, with a jump from pi to -pi on the left. A plain sine of a multiple of it joins up
// there only if the multiple is whole.
float Bearing(Vector2 point) { return std::atan2(point.y, point.x); }

/// -0.5 to 0.5.
float Turbulence(Vector2 point) {
    using content::Swell;
    // The weights add up to 1, and the offsets make the layers read different parts of the noise.
    return Swell(point.x + 9, point.y + 9) * 0.6f + Swell(point.x * 2.3f + 30, point.y * 2.3f + 30) * 0.28f +
           Swell(point.x * 5 + 70, point.y * 5 + 70) * 0.12f - 0.5f;
}

Color Grey(float brightness, float alpha) { return kWhite.Shaded(brightness).WithAlpha(alpha); }

// Adds up the pull of 44 drops at each point, so near ones run together. Before the random factor,
// their radius falls from about 0.17 in the middle to 0.02 at the rim.
TexturePtr PaintSplat(std::uint64_t seed) {
    constexpr int kDrops = 44;
    RandomSource chance(seed);
    std::vector<Vector3> drops;
    for (int i = 0; i < kDrops; ++i) {
        const float out = static_cast<float>(i) / kDrops;
        drops.emplace_back(Normalized(chance.InsideUnitCircle()) * (0.06f + 0.8f * out),
                           (0.15f * std::pow(1 - out, 3.0f) + 0.022f) * chance.Range(0.7f, 1.2f));
    }
    return Painted(128, [drops](Vector2 point) {
        const Vector2 outward = Normalized(point);
        // The factor depends on direction alone, so whole rays stretch or shrink and the blot
        // turns lopsided.
        point *= 1 + 0.7f * Turbulence(outward * 4.0f);
        float thickness = 0;
        // A lone drop adds about 1 at its own radius and 1/16 at twice that. The 0.001 keeps the
        // division finite at its centre.
        for (const Vector3& drop : drops)
            thickness += std::pow(drop.z / (Distance(point, Vector2(drop)) + 0.001f), 4.0f);
        return Grey(Lerp(1, 0.75f, std::log(thickness + 1) / 4), InverseLerp(0.6f, 1.1f, thickness));
    });
}

}  // namespace

TexturePtr Puff() {
    static const TexturePtr texture = Painted(96, [](Vector2 point) {
        const auto height = [](Vector2 at) { return 0.8f - Length(at) + 0.5f * Turbulence(at * 2.4f); };
        // Compares with a point just above: where the billow falls away upwards, the slope is
        // positive and the smoke lighter.
        const float slope = (height(point) - height(point + Vector2{0.04f, 0.1f})) * 5;
        // Turbulence puts the outline between 0.55 and 1.05 from the middle, so Inside must fade
        // it before the border cuts it.
        return Grey(Lerp(0.72f, 1, 0.55f + slope), SmoothStep(height(point) / 0.36f) * Inside(Length(point), 1, 0.1f));
    });
    return texture;
}

TexturePtr Flame() {
    static const TexturePtr texture = Painted(96, [](Vector2 point) {
        const float height = InverseLerp(-1, 1, point.y);
        const float across = point.x + 0.75f * height * Turbulence(point * Vector2{1.2f, 2.2f});
        // Narrows to nothing at the foot and the tip; the 0.001 keeps the division by it finite
        // there.
        const float width = 0.75f * std::pow(1 - height, 0.8f) * std::sqrt(Clamp01(height * 3.5f)) + 0.001f;
        const float heat =
            (1 - std::abs(across) / width) * (1.05f - height * 0.6f) + 0.5f * Turbulence(point * Vector2{6, 2});
        const float cover = SmoothStep(heat / 0.45f) * SmoothStep(height / 0.3f);
        return Lerp(Color{1, 0.5f, 0.2f}, kWhite, SmoothStep(heat * 1.3f - 0.1f)).WithAlpha(cover);
    });
    return texture;
}

TexturePtr Star() {
    static const TexturePtr texture = Painted(96, [](Vector2 point) {
        // The absolute sine repeats every 2 pi / 7, which gives seven rays, and it joins up on the
        // left although 3.5 is not whole.
        const float ray = std::pow(1 - std::abs(std::sin(Bearing(point) * 3.5f)), 1.6f);
        const float reach = 0.4f + ray * (0.42f + 0.17f * std::sin(Bearing(point) * 3));
        return Grey(1, std::max(Inside(Length(point), reach, 0.3f), 0.45f * Inside(Length(point), 0.9f, 0.9f)));
    });
    return texture;
}

TexturePtr Ring() {
    static const TexturePtr texture = Painted(128, [](Vector2 point) {
        return Grey(1, std::pow(InverseLerp(0.55f, 0.92f, Length(point)), 3.0f) * Inside(Length(point), 0.99f, 0.07f));
    });
    return texture;
}

TexturePtr Cross() {
    static const TexturePtr texture = Painted(32, [](Vector2 point) {
        const Vector2 away = glm::abs(point);
        return Grey(1, Inside(std::min(away.x, away.y), 0.3f, 0.08f) * Inside(std::max(away.x, away.y), 0.88f, 0.08f));
    });
    return texture;
}

TexturePtr Swirl() {
    static const TexturePtr texture = Painted(128, [](Vector2 point) {
        // Three arms, each turning by 11 / 3 radians, about 210 degrees, from the middle to the
        // edge.
        const float arms = 0.5f + 0.5f * std::sin(Bearing(point) * 3 + Length(point) * 11);
        return Grey(1, Lerp(0.15f, 1, arms * arms) * Inside(Length(point), 1, 0.6f));
    });
    return texture;
}

TexturePtr Drop() {
    static const TexturePtr texture =
        Painted(32, [](Vector2 point) { return Grey(1, Inside(Length(point), 0.95f, 0.2f)); });
    return texture;
}

TexturePtr Splat(int shape) {
    static const TexturePtr textures[] = {PaintSplat(3), PaintSplat(11)};
    // Even shapes give the first blot and odd ones the second. The number must not be negative, as
    // -1 % 2 is -1.
    return textures[shape % 2];
}

TexturePtr Pool() {
    static const TexturePtr texture = Painted(256, [](Vector2 point) {
        // The shore is where depth is 0. The brightness climbs from 0.5 there to 0.8 at a depth of
        // 0.11, which makes the dark rim.
        const float depth = 0.8f - Length(point) + 0.45f * Turbulence(point * 3.0f);
        const float scum = SmoothStep(Turbulence(point * 7.0f) * 12 - 0.8f);
        return Grey(Lerp(0.5f, 0.8f, depth * 9) + 0.2f * scum * Clamp01(depth * 6), SmoothStep(depth / 0.015f));
    });
    return texture;
}

TexturePtr BulletHole() {
    static const TexturePtr texture = Painted(64, [](Vector2 point) {
        const float ragged =
            Length(point) * (1 + 0.14f * std::sin(Bearing(point) * 7) + 0.1f * std::sin(Bearing(point) * 3));
        const float hole = Inside(ragged, 0.36f, 0.1f);
        // The hole is solid up to 0.26 and gone at 0.36; the fainter scorch round it reaches out
        // to 0.8.
        return Grey(Lerp(0.3f, 0.03f, hole), std::max(hole, 0.75f * Inside(ragged, 0.8f, 0.5f)));
    });
    return texture;
}

}  // namespace art::sprite

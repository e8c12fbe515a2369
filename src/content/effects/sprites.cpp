/*
 * Paints the textures of the particle and mark effects from formulas of distance and angle instead
 * of loading images. A painter works out the colour of one point, and a shared helper runs it over
 * the whole picture and wraps that as a texture. Shapes fade out through alpha. Each public
 * function keeps its result in a static, so it is set up on the first call and shared from then
 * on.
 */
#include "content/effects/sprites.h"

#include "engine/math/random.h"

namespace art::sprite {

namespace {

/// `painter` gets points from -1 to 1 about the middle.
template <class Painter>
TexturePtr Painted(int size, Painter painter) {
    // The outer lambda copies the size and the painter, as it may run after this function has
    // returned. The inner one can use references, since it is needed only while Paint runs.
    return Texture::Make(
        [=] {
            return Image::Paint(size, size, [&](float u, float v) { return painter(Vector2{u, v} * 2.0f - 1.0f); });
        },
        {.repeat = false});
}

/// 1 well inside `edge`, falling to 0 at it over `softness`.
float Inside(float distance, float edge, float softness) { return SmoothStep((edge - distance) / softness); }

// The angle jumps from pi to -pi on the left. Whole multiples of it inside a sine leave no seam
// there, and the 2.5 in Star works because a cosine is the same for both signs.
float Bearing(Vector2 point) { return std::atan2(point.y, point.x); }

Color Grey(float brightness, float alpha) { return kWhite.Shaded(brightness).WithAlpha(alpha); }

TexturePtr PaintSplat(std::uint64_t seed) {
    constexpr int kDrops = 26;
    RandomSource chance(seed);
    std::vector<Vector3> drops;
    for (int i = 0; i < kDrops; ++i) {
        const float out = static_cast<float>(i) / kDrops;
        // Drops shrink as they move out. Before chance is applied, the first lies 0.1 from the
        // middle with a radius of 0.29, the last about 0.87 out with a radius of 0.03.
        drops.emplace_back(Normalized(chance.InsideUnitCircle()) * (0.1f + 0.8f * out),
                           (0.26f * (1 - out) * (1 - out) + 0.03f) * chance.Range(0.7f, 1.2f));
    }
    return Painted(128, [drops](Vector2 point) {
        float thickness = 0;
        // Each drop adds about 1 at its own radius and 1/16 at twice that, so close drops melt
        // into one blot. The 0.001 prevents a division by zero at a drop's centre.
        for (const Vector3& drop : drops)
            thickness += std::pow(drop.z / (Distance(point, Vector2(drop)) + 0.001f), 4.0f);
        return Grey(Lerp(1, 0.62f, std::log(thickness + 1) / 4), InverseLerp(0.6f, 1.1f, thickness));
    });
}

}  // namespace

TexturePtr Puff() {
    static const TexturePtr texture = Painted(64, [](Vector2 point) {
        const Vector3 lobes[] = {{0, 0, 0.66f},         {0.42f, 0.25f, 0.46f},   {-0.38f, 0.36f, 0.44f},
                                 {0.3f, -0.42f, 0.42f}, {-0.45f, -0.24f, 0.45f}, {0.03f, 0.56f, 0.36f}};
        float cover = 0;
        float light = 0.5f;
        for (const Vector3& lobe : lobes) {
            const Vector2 offset = (point - Vector2(lobe)) / lobe.z;
            // In units of the lobe's radius: full up to 0.5, half at 0.75, nothing from 1 on.
            const float share = Inside(Length(offset), 1, 0.5f);
            // Later lobes paint their shading over earlier ones, so their order in the list shows.
            light = Lerp(light, 0.55f + 0.5f * offset.y, share);
            // Fills a share of what is still open, so cover cannot pass 1: two halves give 0.75.
            cover += share * (1 - cover);
        }
        return Grey(Lerp(0.72f, 1, light), cover);
    });
    return texture;
}

TexturePtr Flame() {
    static const TexturePtr texture = Painted(64, [](Vector2 point) {
        const float height = InverseLerp(-0.35f, 1, point.y);
        // The width shrinks to nearly nothing at the tip, where the 0.01 keeps the divisor above
        // zero. The sine bends the flame more the higher it gets.
        const float across = (point.x + 0.16f * height * std::sin(point.y * 5)) / (0.66f * (1 - height) + 0.01f);
        // Below -0.35 the flame closes in a round base that ends at -0.97. Both branches give 0 at
        // the border, so they meet without a step.
        const float along = point.y < -0.35f ? (point.y + 0.35f) / 0.62f : height * 0.8f;
        const float distance = Length(Vector2{across, along});
        return Lerp(Color{1, 0.55f, 0.3f}, kWhite, Inside(distance, 0.8f, 0.6f)).WithAlpha(Inside(distance, 1, 0.3f));
    });
    return texture;
}

TexturePtr Star() {
    static const TexturePtr texture = Painted(64, [](Vector2 point) {
        // The absolute cosine peaks every 72 degrees, which gives five rays, and the sixth power
        // makes them narrow.
        const float ray = std::pow(std::abs(std::cos(Bearing(point) * 2.5f)), 6.0f);
        // Reaches 0.42 between the rays and 0.79 to 0.99 along them, so no tip is cut off by the
        // picture's edge.
        const float reach = 0.42f + ray * (0.47f + 0.1f * std::sin(Bearing(point) * 2));
        return Grey(1, Inside(Length(point), reach, 0.4f));
    });
    return texture;
}

TexturePtr Ring() {
    static const TexturePtr texture = Painted(128, [](Vector2 point) {
        // Rises slowly from 0.55, with an eighth at 0.735, to full at 0.92, just where the outer
        // edge begins to fade.
        return Grey(1, std::pow(InverseLerp(0.55f, 0.92f, Length(point)), 3.0f) * Inside(Length(point), 0.99f, 0.07f));
    });
    return texture;
}

TexturePtr Cross() {
    static const TexturePtr texture = Painted(32, [](Vector2 point) {
        const Vector2 away = glm::abs(point);
        // The smaller coordinate limits an arm's width and the larger its length: (0.2, 0.8) is
        // opaque, while (0.5, 0.5) is clear.
        return Grey(1, Inside(std::min(away.x, away.y), 0.3f, 0.08f) * Inside(std::max(away.x, away.y), 0.88f, 0.08f));
    });
    return texture;
}

TexturePtr Swirl() {
    static const TexturePtr texture = Painted(128, [](Vector2 point) {
        // Three arms, bent into spirals because the distance from the middle is added to the
        // angle.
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
    // Counting up from 0, even shapes give the first splat and odd ones the second.
    return textures[shape % 2];
}

TexturePtr BulletHole() {
    static const TexturePtr texture = Painted(64, [](Vector2 point) {
        const float ragged =
            Length(point) * (1 + 0.14f * std::sin(Bearing(point) * 7) + 0.1f * std::sin(Bearing(point) * 3));
        const float hole = Inside(ragged, 0.36f, 0.1f);
        // The dark core is opaque, and the scorched rim around it never passes 0.75.
        return Grey(Lerp(0.3f, 0.03f, hole), std::max(hole, 0.75f * Inside(ragged, 0.8f, 0.5f)));
    });
    return texture;
}

}  // namespace art::sprite

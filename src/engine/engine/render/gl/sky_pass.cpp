/*
 * Draws the sky in a single call over the screen, from the view's axes and a cloud texture that is
 * generated on first use and then kept. The atmosphere's colours are packed with one unrelated
 * number each in the fourth component, so a change to a pairing here has to be matched in the
 * shader.
 */
#include "engine/render/gl/sky_pass.h"

#include <glm/gtc/noise.hpp>

namespace {

/// 0 to 1; it tiles.
float CloudDensity(Vector2 uv) {
    float density = 0.5f, weight = 0.46f;
    // The periods are 5, 10, 20 and 40. Each is whole, so the noise repeats exactly where uv
    // passes 1, and the texture shows no seam.
    for (float period = 5; period <= 40; period *= 2, weight *= 0.46f)
        density += glm::perlin(uv * period, Vector2(period)) * weight;
    return density;
}

/// Red is the density, and green the density a little aside: their difference shades the cloud.
const TexturePtr& Clouds() {
    static const TexturePtr clouds = Texture::Make(
        [] {
            constexpr int kSize = 256, kAside = 3;
            Image image = Image::Paint(kSize, kSize, [](float u, float v) {
                return Color{CloudDensity({u, v}), 0, 0, 1};
            });
            // The offset wraps with the image: column 254 takes its green from the red of column
            // 1. Only green is written and only red is read, so it can be done in place.
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    image.At(x, y).g = image.At((x + kAside) % kSize, (y + kAside) % kSize).r;
            return image;
        },
        {.mipmaps = false});
    return clouds;
}

Vector4 With(Color color, float w) { return {color.r, color.g, color.b, w}; }

}  // namespace

void DrawSky(Device& device, const View& view, const AtmosphereSettings& atmosphere) {
    // Without perspective all rays are parallel, so the sideways axes become zero and only the
    // forward one is left.
    const Vector2 spread = view.perspective ? view.halfSize : Vector2(0);
    const Vector4 axes[] = {
        {view.rotation * kRight * spread.x, 0}, {view.rotation * kUp * spread.y, 0}, {view.rotation * kForward, 0}};
    device.Bind(Clouds());
    GlProgram& program = device.programs.Use(Shader::Sky, atmosphere.stars > 0 ? Feature::kStars : 0u);
    program.Set("view", axes, std::size(axes));
    program.Set("zenith", With(atmosphere.zenithColor, atmosphere.stars));
    program.Set("horizon", With(atmosphere.horizonColor, atmosphere.sunSize));
    program.Set("cloud", With(atmosphere.cloudColor, atmosphere.cloudCover));
    program.Set("sunColor", With(atmosphere.sunColor, Clamp01(atmosphere.sunIntensity) * Clamp01(atmosphere.sunSize)));
    device.DrawScreen();
}

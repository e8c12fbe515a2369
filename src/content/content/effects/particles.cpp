/*
 * Turns a few numbers, such as colour, width and life, into full emitter settings for the effect
 * builders. Recipes build on each other: Glow underlies Starburst and Shockwave, and Smoke
 * underlies Fireball and Fumes, with the later recipe overriding fields. A caller may adjust the
 * returned settings before it passes them to Emit, which adds the emitter. Lights are added
 * separately, each on its own child, and a flash is a lamp with a component that dims it.
 */
#include "content/effects/particles.h"

#include "content/art/mesh_builder.h"

namespace art {

namespace {

/// The farther a flash reaches, the brighter it is.
constexpr float kFlashIntensityPerMetre = 0.11f;

/// Dims the light on its object to nothing.
class FadingLight : public Component {
public:
    FadingLight(Light& light, Seconds life) : light(light), life(life) {}

private:
    // Starting again from age 0 lets an object that is switched off and on flash anew each time.
    void OnEnable() override { Show(0s); }

    void OnFrame() override { Show(age + Seconds(Clock::Delta())); }

    // A range of 20 m starts at 0.11 * 20 = 2.2 and, with a life of 0.5 s, is at 1.1 after 0.25 s.
    // The age keeps growing after that, and the clamp holds the light at 0 instead of letting it
    // go negative.
    void Show(Seconds newAge) {
        age = newAge;
        light->intensity = kFlashIntensityPerMetre * light->range * Clamp01(1 - age / life);
    }

    Ref<Light> light;
    Seconds life;
    Seconds age{};
};

// Varies a size around its nominal value: 1 m becomes 0.7 to 1.15 m.
Spread About(float value) { return {value * 0.7f, value * 1.15f}; }

ParticleSettings Sprayed(const Spray& spray, ParticleSettings settings) {
    settings.burst = spray.count;
    settings.speed = spray.speed;
    settings.cone = spray.cone;
    settings.direction = spray.direction;
    return settings;
}

}  // namespace

// Each call adds one more emitter, so an object can carry several layers. The settings are taken
// by value, so callers can alter and emit the same ones again.
void Emit(SceneObject& effect, ParticleSettings settings) { effect.Add<ParticleEmitter>(std::move(settings)); }

ParticleSettings Glow(Color color, float size, float life) {
    return {.blend = Blend::Additive,
            .burst = 1,
            .lifetime = life,
            .size = size,
            .color = color,
            .endColor = color.WithAlpha(0)};
}

ParticleSettings Halo(Color color, float size) {
    // About eleven and a half days, so the single particle outlasts any use. Its end colour equals
    // its start colour, so it does not dim.
    constexpr float kForEver = 1e6f;
    return {.blend = Blend::Additive,
            .burst = 1,
            .localSpace = true,
            .lifetime = kForEver,
            .size = size,
            .color = color,
            .endColor = color};
}

ParticleSettings Starburst(Color color, float size, float life) {
    ParticleSettings star = Glow(color, size, life);
    star.texture = sprite::Star();
    star.size = About(size);
    star.growth = 1.3f;
    return star;
}

// `size` is the width at the end of the ring's life. It starts at a sixth of that: a 12 m wave
// begins at 2 m.
ParticleSettings Shockwave(Color color, float size, float life, ParticleFacing facing) {
    constexpr float kGrowth = 6;
    ParticleSettings wave = Glow(color, size / kGrowth, life);
    wave.texture = sprite::Ring();
    wave.facing = facing;
    wave.growth = kGrowth;
    return wave;
}

ParticleSettings Sparks(Color color, float size, float life, Spray spray) {
    return Sprayed(spray, {.texture = sprite::Drop(),
                           .blend = Blend::Additive,
                           .facing = ParticleFacing::Velocity,
                           .stretch = 0.035f,
                           .lifetime{life / 2, life},
                           .gravity = 9,
                           .drag = 1.5f,
                           .size = About(size),
                           .growth = 0.4f,
                           .color = Lerp(color, kWhite, 0.4f),
                           .endColor = color.WithAlpha(0.3f)});
}

ParticleSettings Smoke(Color color, float size, float life, Spray spray) {
    constexpr float kGrowth = 2.4f;
    return Sprayed(spray, {.texture = sprite::Puff(),
                           .lit = true,
                           .radius = size / 8,
                           .lifetime{life * 0.6f, life},
                           .gravity = -0.9f * size,
                           .drag = 3,
                           .size = About(size / kGrowth),
                           .growth = kGrowth,
                           .rotation{-50, 50},
                           .spin{-25, 25},
                           .color = color,
                           .endColor = color.WithAlpha(0),
                           .fadeIn = 0.06f});
}

ParticleSettings Fireball(float size, float life, Spray spray) {
    // Red above 1 makes the fire brighter than a plain colour could be. It is unlit, so the
    // scene's light does not darken it, and twice the drag of Smoke stops the burst sooner.
    ParticleSettings fire = Smoke(Color{1.7f, 0.98f, 0.36f}, size, life, spray);
    fire.lit = false;
    fire.drag = 6;
    fire.fadeIn = 0;
    fire.endColor = Color{0.5f, 0.1f, 0.02f, 0.15f};
    fire.rotation = {0, 360};
    return fire;
}

ParticleSettings Droplets(Color color, float size, Spray spray) {
    return Sprayed(spray, {.texture = sprite::Drop(),
                           .lit = true,
                           .facing = ParticleFacing::Velocity,
                           .stretch = 0.025f,
                           .lifetime{0.3f, 0.6f},
                           .gravity = 12,
                           .size{size / 2, size},
                           .growth = 0.5f,
                           .color = color,
                           .endColor = color.Shaded(0.6f)});
}

// Larger chips live longer: 0.24 m gives 0.98 to 1.66 s, 0.05 m only 0.6 to 0.9 s. The mesh is
// built once and shared.
ParticleSettings Debris(Color color, float size, Spray spray) {
    static const MeshPtr chip = Model([](MeshBuilder& mesh) {
        mesh.Cone({0, -0.3f, 0}, {0.2f, 0.5f, 0}, 0.6f, 0.2f, 3);
    });
    return Sprayed(spray, {.mesh = chip,
                           .lifetime{0.5f + size * 2, 0.7f + size * 4},
                           .gravity = 14,
                           .size{size / 2, size},
                           .spin{-500, 500},
                           .color = color,
                           .endColor = color});
}

// There is no burst, only a rate. Taller flames rise faster, and each shrinks to 0.6 of its width
// as it burns out.
ParticleSettings Flames(float rate, float size, Vector3 area) {
    return {.texture = sprite::Flame(),
            .rate = rate,
            .box = area,
            .lifetime{0.45f, 0.8f},
            .gravity = -3.2f * size,
            .size = About(size),
            .growth = 0.6f,
            .rotation{-14, 14},
            .color = Color::Hex(0xffe680),
            .endColor = Color::Hex(0xff5a14, 0.15f),
            .fadeIn = 0.15f};
}

ParticleSettings Fumes(Color color, float rate, float size, Vector3 area) {
    // No burst and no speed: billows come from the rate alone and drift up. They live 1.56 to 2.6
    // s, so a rate of 2.2 keeps about four or five in the air.
    ParticleSettings fumes = Smoke(color, size, 2.6f, {0, 0});
    fumes.rate = rate;
    fumes.box = area;
    fumes.gravity = -2.2f;
    fumes.fadeIn = 0.3f;
    return fumes;
}

ParticleSettings Scorch(float size, float life) {
    return {.texture = sprite::Puff(),
            .facing = ParticleFacing::Up,
            .burst = 1,
            .lifetime = life,
            .size = size,
            .color = Color::Hex(0x0e0b09, 0.85f),
            .endColor = Color::Hex(0x0e0b09, 0)};
}

// The child is always named "Light", so it can be found by that name. The intensity is left at its
// default, for the caller to set through the returned reference.
Light& AddLamp(SceneObject& effect, Color color, float range, Vector3 position) {
    Light& light = effect.AddChild("Light", position).Add<Light>();
    light.color = color;
    light.range = range;
    return light;
}

// The fade sits beside the light on its child and sets the intensity every frame, so a value that
// a caller writes through the returned reference does not last.
Light& AddFlash(SceneObject& effect, Color color, float range, Seconds life, Vector3 position) {
    Light& light = AddLamp(effect, color, range, position);
    light.Object().Add<FadingLight>(light, life);
    return light;
}

}  // namespace art

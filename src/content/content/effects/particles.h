#pragma once

#include <span>
#include <string_view>

#include "content/effects/sprites.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"

// The ingredients that effects are mixed from. Sizes are widths in metres and lives are in seconds.

namespace art {

constexpr Color kFireYellow = Color::Hex(0xffd966);
constexpr Color kFireOrange = Color::Hex(0xff8c26);
constexpr Color kFireRed = Color::Hex(0xd9330d);
constexpr Color kSoot = Color::Hex(0x38332f);
constexpr Color kPlasmaGreen = Color::Hex(0x52ff7a);
constexpr Color kArcBlue = Color::Hex(0x6fc0ff);
constexpr Color kVoidViolet = Color::Hex(0xa64dff);
constexpr Color kMedicGreen = Color::Hex(0x4dff8c);

/// Where a burst flies: `count` particles within `cone` degrees of `direction`.
struct Spray {
    int count;
    Spread speed;
    float cone = 180;
    Vector3 direction = kForward;
};

void Emit(SceneObject& effect, ParticleSettings settings);

ParticleSettings Glow(Color color, float size, float life);
/// A glow that stays with its object.
ParticleSettings Halo(Color color, float size);
ParticleSettings Starburst(Color color, float size, float life);
ParticleSettings Shockwave(Color color, float size, float life, ParticleFacing facing = ParticleFacing::Up);
ParticleSettings Sparks(Color color, float size, float life, Spray spray);
ParticleSettings Smoke(Color color, float size, float life, Spray spray);
ParticleSettings Fireball(float size, float life, Spray spray);
ParticleSettings Droplets(Color color, float size, Spray spray);
ParticleSettings Debris(Color color, float size, Spray spray);
/// Tongues that rise from a box of those half sizes.
ParticleSettings Flames(float rate, float size, Vector3 area);
/// Slow billows that rise from a box of those half sizes.
ParticleSettings Fumes(Color color, float rate, float size, Vector3 area);
/// A dark mark on the ground.
ParticleSettings Scorch(float size, float life);

/// A light on a child of its own that fades away over `life`, and starts again whenever it is activated.
Light& AddFlash(SceneObject& effect, Color color, float range, Seconds life, Vector3 position = kZero);
/// A steady light on a child of its own.
Light& AddLamp(SceneObject& effect, Color color, float range, Vector3 position = kZero);

/// How the effect of one pool is made.
struct EffectDesign {
    std::string_view pool;
    Seconds life;
    void (*build)(SceneObject&);
};

std::span<const EffectDesign> ShotEffects();
std::span<const EffectDesign> BlastEffects();
std::span<const EffectDesign> BodyEffects();

}  // namespace art

#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// A value drawn anew for each particle.
struct Spread {
    Spread(float exactly = 0) : low(exactly), high(exactly) {}
    Spread(float low, float high) : low(low), high(high) {}
    float low, high;
};

enum class ParticleFacing {
    Camera,
    /// Drawn out along its velocity: sparks, rain, drops.
    Velocity,
    /// Lying in the emitter's XY plane: shock rings, splashes on a surface.
    Emitter,
    /// Lying level.
    Up,
};

/// Lengths are in metres and scale with the object; times are in seconds; angles in degrees.
struct ParticleSettings {
    /// The sprite; a soft round spot when unset.
    TexturePtr texture{};
    /// `Additive`, or anything else for `Alpha`.
    Blend blend = Blend::Alpha;
    /// Takes the light of the place, as smoke, dust and blood do and fire does not.
    bool lit = false;
    /// When set, each particle is this mesh, lit and tumbling, instead of a sprite: debris.
    MeshPtr mesh{};
    ParticleFacing facing = ParticleFacing::Camera;
    /// For `Velocity`: the length added, as seconds of travel.
    float stretch = 0.03f;

    /// Emitted at once when it starts to play.
    int burst = 0;
    /// Emitted per second, for `duration` or, when that is 0, until stopped.
    float rate = 0;
    float duration = 0;
    float delay = 0;
    /// Starts as if it had been playing for a while: standing smoke, weather.
    bool prewarm = false;
    int maxParticles = 300;

    /// They start within this ball plus this box (half sizes), about the object.
    float radius = 0;
    Vector3 box{0, 0, 0};
    /// They fly within `cone` degrees of this local direction; 180 is every way.
    Vector3 direction{0, 0, 1};
    float cone = 0;
    /// They move with the object instead of staying behind.
    bool localSpace = false;

    Spread lifetime{1};
    Spread speed{0};
    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// Further acceleration in world space.
    Vector3 wind{0, 0, 0};
    /// The rate at which speed is lost, per second.
    float drag = 0;

    /// Width at birth, and the factor it has grown by at death (quickly at first).
    Spread size{0.2f};
    float growth = 1;
    Spread rotation{0, 360};
    Spread spin{0};
    /// At birth and at death.
    Color color{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    /// The share of its life over which it fades in.
    float fadeIn = 0;
};

/// Plays from the start each time it is enabled, so a pooled effect needs no code. Its particles go
/// when it is disabled. Without a window it does nothing.
class ParticleEmitter : public Drawable {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleSettings settings);

    ParticleSettings settings;
    bool playOnEnable = true;

    void Play();
    void Clear();
    std::size_t ParticleCount() const { return particles.size(); }

    void Animate(float seconds) override;
    bool Submit(DrawList& list) override;

    void OnEnable() override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void Step(float seconds);
    void Emit(int count, Vector3 from, Vector3 to);
    /// Takes a particle into the space that holds them all.
    void Include(const Particle& particle);

    std::vector<Particle> particles;
    /// Around the particles' centres, in the space of their positions, and how far any reaches out from its centre.
    Bounds spread;
    float reach = 0;
    bool playing = false;
    bool started = false;
    float playTime = 0;
    float owed = 0;
    Vector3 lastPosition{0, 0, 0};
};

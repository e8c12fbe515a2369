#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

class ObjectPool;
class SceneObject;

/// What is seen of a bullet, for guns and turrets. An effect whose pool is missing or empty is left out, and so is
/// every effect on a game server.
class ShotEffects {
public:
    /// The round types: 0 is the plain trail, 1 to 4 are colours, and 5 is one of those at random.
    static constexpr std::uint8_t kRedTracer = 4;
    static constexpr std::uint8_t kRandomTracer = 5;
    static constexpr float kTracerSpeed = 100;

    /// Chooses the pools by the gore setting and the graphics level.
    void FindPools();

    /// One of the five tracers for any round type; one that is unknown gets the plain trail.
    static std::uint8_t ChooseTracer(std::uint8_t roundType);
    /// Whether anyone looks at what this peer shows: a game server leaves every effect out.
    static bool IsSeen();
    /// Whether no wall stands between the point and this peer's camera.
    static bool InView(Vector3 point);

    /// Also rolls the muzzle, so that no two flashes look alike.
    void Flash(SceneObject& muzzle) const;
    void Shell(const SceneObject& port) const;
    /// Not shown for a hit so near that it would be gone at once.
    void Tracer(std::uint8_t roundType, Vector3 from, Vector3 to) const;
    void Blood(Vector3 point, Vector3 normal) const;
    void Burst(Vector3 point, Vector3 normal) const;
    /// A burst and a hole.
    void Impact(Vector3 point, Vector3 normal) const;
    /// Blood and a stain for a zombie's tags, an impact for those of walls and ground, and nothing for any other.
    void ShowHit(std::string_view tag, Vector3 point, Vector3 normal) const;
    /// Stains the surface behind a hit, or else the one below it.
    void BuildDecal(Vector3 hitPos, Vector3 hitNor) const;

private:
    bool StainAlong(Vector3 from, Vector3 direction) const;

    Ref<ObjectPool> fullFlashPool, lowFlashPool, bulletShellPool, bulletHole, burstEffect, bloodSplash;
    Ref<ObjectPool> bloodProjector01, bloodProjector02;
    std::array<Ref<ObjectPool>, kRandomTracer> tracerList;
};

/// A cluster of barrels that a shot spins up, and that runs down over a hundred frames.
class BarrelSpin {
public:
    void Kick() { speed = kFullSpeed; }
    void Turn(const Ref<SceneObject>& barrels);

private:
    static constexpr int kFullSpeed = 100;
    int speed = 0;
};

#pragma once

#include <cstdint>

/// What a projectile's carrier takes out of the pools; `ObjectSync::ObjectType`. The values travel on the wire.
enum class ProjectileType : std::int32_t {
    Grenade,
    InGrenade,
    Plasma,
    DarkSphere,
    Incendiary,
    Flame,
    M79Grenade,
    Rocket,
    Mine,
    MedicGrenade,
    BlackHole,
    FireBall,
    PushBall,
    Saw,
    Molotov,
};

#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

class SceneObject;

// The looks of the things in a match that are neither bodies, weapons nor part of the map. Each function adds renderers
// and children to the object it is given, and nothing that takes part in the game. Things stand on their origin and
// face +Z unless said otherwise.

namespace art {

/// The names of the fourteen projectile pools.
std::vector<std::string_view> ProjectileNames();
/// Centred on its origin, with its trail and glow. The "Saw" has the children "VortexBlue" and "VortexRed". Returns the
/// radius of the solid part. Throws `std::out_of_range` for a name that is not in `ProjectileNames`.
float BuildProjectile(SceneObject& projectile, std::string_view poolName);

struct TurretModel {
    /// Turns about the vertical, and carries `head`, which tilts and carries the rest.
    Ref<SceneObject> base;
    Ref<SceneObject> head;
    Ref<SceneObject> eye;
    Ref<SceneObject> muzzle;
    Ref<SceneObject> rocketPort;
    Ref<SceneObject> gatling;
};

struct ObstacleModel {
    /// Of the box that it fills, which stands on the origin and is widest along X.
    Vector3 size;
    /// Set for "SentryGun" and "ObstacleMVP". The eye is above the box.
    TurretModel turret;
};

/// The names of the eight obstacle pools.
std::vector<std::string_view> ObstacleNames();
/// Throws `std::out_of_range` for a name that is not in `ObstacleNames`.
ObstacleModel BuildObstacle(SceneObject& obstacle, std::string_view poolName);

/// A halo for a weapon that hovers at the origin.
void BuildGunStand(SceneObject& stand);
/// Hovers, centred on the origin. Returns the child that holds all that is seen.
Ref<SceneObject> BuildAmmoCase(SceneObject& ammoCase);

/// A closed steel gate, `kGateSize` large. Dynamite hangs 2 m up and 0.15 m in front of its middle.
void BuildGate(SceneObject& gate);
constexpr Vector3 kGateSize{6.6f, 4.2f, 0.3f};
/// Centred on the origin, with its back to -Z.
void BuildDynamite(SceneObject& dynamite);
/// A landing mark of radius 5 with flares and green smoke.
void BuildEvacuationPoint(SceneObject& point);
/// A ring of radius 6 round a flag.
void BuildCapturePoint(SceneObject& point);

struct SpawnMarkerModel {
    /// A child that holds all that is seen, and the part of that which is meant to turn.
    Ref<SceneObject> marker;
    Ref<SceneObject> turning;
};
SpawnMarkerModel BuildSpawnMarker(SceneObject& spawnPoint);

/// Centred on its cabin. Its children "Front_Rotor" and "Back_Rotor" turn about their own up axes.
void BuildHelicopter(SceneObject& helicopter);

}  // namespace art

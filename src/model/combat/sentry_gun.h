#pragma once

#include <cstdint>

#include "combat/guns/shot_effects.h"
#include "combat/projectile_type.h"
#include "engine/scene/template.h"

class EnemyState;
class GunsFireingSound;
class ObstacleSync;
struct RayHit;

/// A turret. It searches, aims and fires on the host, and is shown on every peer through its handle. Nobody is
/// credited with its kills.
class SentryGun : public Component {
public:
    enum class HitType : std::uint8_t { Nothing, Zombie, Environment };

    Ref<SceneObject> eye;
    /// The base, which turns, and the head on it, which tilts.
    Ref<SceneObject> bearing1, bearing2;
    /// The gun's muzzle; without one the gun is silent.
    Ref<SceneObject> fireEffect;
    /// Where rockets start. The pool of this object's name holds their launch effect.
    Ref<SceneObject> specialFireEffect;
    Template objectSync;
    ProjectileType objectSyncType = ProjectileType::Plasma;
    Ref<SceneObject> gatling;
    Ref<GunsFireingSound> fireSound;
    float gunDamage = 80;
    int gunKnockbackProb = 12;
    float rocketDamage = 1000;

    void Initialize(Ref<ObstacleSync> handle);
    void FireVisual(Vector3 hitPoint, Vector3 hitNormal, HitType hitType);
    void FireSecondaryVisual();

private:
    void OnStart() override { effects.FindPools(); }
    void OnFrame() override;
    void OnDisable() override;

    void EnemyDetect();
    Ref<EnemyState> NearestZombieInSight() const;
    void Aim(float pitch, float heading);
    void OpenFire();
    void StopFire();
    void Fire();
    HitType Hurt(const RayHit& hit) const;
    void FireSecondary();

    Ref<ObstacleSync> obstacleSync;
    Ref<EnemyState> targetEnemy;
    float searchingAngle = 0;
    ShotEffects effects;
    BarrelSpin barrelSpin;
};

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

class EnemyState;
class ObjectSync;
class RigidBody;
struct ZombieHit;

/// Gives a pooled object its life span, and a projectile its effect on the world. Only the host's copy does harm;
/// clients run theirs for the look.
class ObjectDestory : public Component, public ContactListener {
public:
    enum class Kind {
        /// Only goes back to its pool after `lifeTime`.
        Effect,
        Grenade,
        Incendiary,
        Plasma,
        DarkSphere,
        Flame,
        M79Grenade,
        Mine,
        MedicGrenade,
        BlackHole,
        FireBall,
        PushBall,
        Saw,
        Molotov,
    };

    static constexpr Seconds kIncendiaryZoneTime = 20s;

    explicit ObjectDestory(Seconds lifeTime = 3s, Kind kind = Kind::Effect) : lifeTime(lifeTime), kind(kind) {}

    /// Counted from each enabling.
    Seconds lifeTime;
    Kind kind;
    /// Plays the object's `AudioSource` on enabling.
    bool startSound = false;

    // Set by the carrier, and forgotten on deactivation.

    bool isServer = false;
    /// The player credited with what it does.
    std::uint32_t unitNetID = 0;
    Ref<ObjectSync> objectSync;
    int darkSphereDamage = 1;
    float weaponDamage = 1;
    float weaponKnockback = 0;
    float weaponStun = 0;

    /// In this mode a dark sphere bounces, and bursts after three seconds.
    void SetDarkSphereGrenadeMode(bool isGrenadeMode);
    void SetSawVortexColor(bool red);
    /// Sets a mine off, whether or not a zombie is near.
    void MineForceDestroy();

private:
    /// Whether showing an effect also ends the clients' copies.
    enum class Clients { FlyOn, End };
    /// A sparing blast credits half its damage, and for a kill only the health that was left.
    enum class BlastCredit { Full, Sparing };

    /// Between two passes of anything that hurts all that is near.
    static constexpr Seconds kPassPeriod = 0.2s;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void DestoryObject();
    void End();
    void GrenadeSecure() { grenadeSecure = true; }
    RigidBody& Body() const;
    ZombieHit WeaponHit() const;
    /// Shows the effect that ends this projectile on every peer, and returns the host's copy of it.
    Ref<SceneObject> ShowEverywhere(std::string_view effect, Vector3 position);
    void ShowOnClients(std::string_view effect, Vector3 position, Clients clients);
    void ShowUnlessCrowded(std::string_view effect);
    void SendHitMarker(Seconds coolDown = 0s);

    /// Hurts the zombies around, and throws the bodies of those that it kills.
    void Blast(ZombieHit hit, float radius, BlastCredit credit);
    void ExplodeGrenade();
    void StartIncendiaryZone();
    void IncendiaryDamage();
    void ExplodeShell();
    void Dud(const Collider& other);
    void BurstFireBall();
    void BurstMolotov();
    void BurstIntoFlames(std::string_view effect, ZombieHit burst, float patchStun);
    void BurstMedicine();
    void ActiveMine(Vector3 surfaceNormal);
    void MineDetect();
    void ExplodeMine(BlastCredit credit);
    void DarkSphereExplode();

    /// The zombie whose hit box this is, unless this projectile has struck it before.
    Ref<EnemyState> Pierce(const Collider& hitBox);
    void PlasmaStrikes(const Collider& other);
    void FlameTouches(const Collider& other);
    void PushBallTouches(const Collider& other);
    void BlackHoleGravity();
    void SawTouches(const Collider& other);
    void SawDamage();

    bool grenadeSecure = false;
    bool darkSphereGrenadeMode = false;
    bool isSawRed = false;
    bool sawBlocked = false;
    float nextHitMarkerTime = 0;
    std::vector<Ref<EnemyState>> enterObjs;
};

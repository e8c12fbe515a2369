#pragma once

#include <cstdint>
#include <string>

#include "combat/pool_loan.h"
#include "combat/projectile_type.h"
#include "net/behaviour.h"

class ObjectDestory;

/// The networked carrier of one projectile. Each peer takes the visible object from its own pool; the host's flies,
/// and the clients' follow it. The carrier goes a second after the host's object has.
class ObjectSync : public net::Behaviour {
public:
    using ObjectType = ProjectileType;

    /// Host: spawns a carrier and tells all peers its kind. Set the fields for the launch on the result.
    static ObjectSync& Launch(const Template& carrier, ObjectType type, Vector3 start);

    Synced<Vector3> posSync{this};
    Synced<Quaternion> rotSync{this, kNoRotation};

    ObjectType objectType = ObjectType::Grenade;
    Vector3 startPos;
    /// Euler angles at which a thrown grenade leaves the hand.
    Vector3 startRot;
    /// The thrower's view, which aims a throw.
    Vector3 cameraPos;
    Quaternion cameraRot = kNoRotation;
    /// Aims all that is not thrown; of any length.
    Vector3 forceDir;
    /// The player credited with what it does.
    std::uint32_t unitNetID = 0;

    void SendWeaponInfo(float damage, float knockBack, float stun);
    void SendDarkSphereDamage(int damage) { darkSphereDamage = damage; }
    void SetDarkSphereGrenadeMode(bool thrownInAnArc) { darkSphereGrenadeMode = thrownInAnArc; }

    void RpcReciveServerType(ObjectType grenadTp, Vector3 position);
    void RpcCreatEffect(std::string effectName, Vector3 pos, bool willDestroy, bool hasForce);
    void RpcSyncSawColor(bool isSawRed);

private:
    void OnFrame() override;
    void OnDestroy() override;

    void TakeProjectile();
    void Arm(ObjectDestory& behaviour) const;
    Vector3 LaunchForce(float force) const;
    void Report(const SceneObject& projectile);
    void Follow(SceneObject& projectile) const;

    PoolLoan obj;
    bool haveRecivedType = false;
    bool haveInital = false;
    bool delayDestroy = false;
    int darkSphereDamage = 1;
    bool darkSphereGrenadeMode = false;
    float weaponDamage = 1;
    float weaponKnockback = 0;
    float weaponStun = 0;
};

/*
 * Carries one projectile from the host to the clients. Launch spawns the carrier and tells every
 * peer the type and start; in its next OnFrame each peer takes one copy from the matching pool.
 * The host arms and pushes its copy and reports the pose through posSync and rotSync, which the
 * clients' copies follow. Once the host's copy is gone, the carrier lingers briefly and is
 * destroyed.
 */
#include "combat/object_sync.h"

#include "combat/object_destory.h"
#include "combat/object_pool.h"
#include "engine/physics/rigid_body.h"
#include "net/easing.h"

namespace {

// Thrown takes its facing from startRot and its push from the camera's view. The other two are
// pushed along forceDir, and only PushedFacingAhead is also turned that way.
enum class Start { Thrown, Pushed, PushedFacingAhead };

// The row number is the ObjectType value, so a new type needs its row at the same place. A type
// beyond the last row launches nothing.
struct Flight {
    const char* pool;
    Start start;
    float force;
};

/// By `ObjectType`.
constexpr Flight kFlights[] = {
    {"Grenade", Start::Thrown, 800},
    {"Grenade", Start::Thrown, 800},
    {"Plasma", Start::PushedFacingAhead, 1500},
    {"DarkSphere", Start::Pushed, 800},
    {"IncendiaryGrenade", Start::Thrown, 800},
    {"Flame", Start::Pushed, 500},
    {"M79Grenade", Start::PushedFacingAhead, 2000},
    {"Rocket", Start::PushedFacingAhead, 2500},
    {"ProximityMine", Start::Pushed, 2000},
    {"MedicGrenade", Start::PushedFacingAhead, 2000},
    {"BlackHoleBall", Start::Pushed, 400},
    {"FireBall", Start::Pushed, 2000},
    {"PushBall", Start::PushedFacingAhead, 1000},
    {"Saw", Start::PushedFacingAhead, 500},
    {"Molotov", Start::Thrown, 800},
};

constexpr auto kLingerTime = 1s;
constexpr float kReportedMove = 0.01f;
constexpr float kReportedTurn = 1;
constexpr net::Easing kFollow{.jumpBeyond = 30, .rate = 10};

/// A throw is gentler the further down it is aimed, and gets a lift when aimed up.
Vector3 ThrowForce(Quaternion view, float force) {
    constexpr float kSteepestPitch = 60, kLossPerDegree = 10, kLift = 100;
    const float pitch = ToEuler(view).x;
    const Vector3 ahead = Normalized(view) * kForward;
    // With a force of 800, a pitch of 30 leaves 500 and a pitch of 60 leaves 200. Any pitch above
    // 60 counts as aimed up: at 340 the throw has the full 800 ahead and 100 upward.
    return pitch <= kSteepestPitch ? ahead * (force - kLossPerDegree * pitch) : ahead * force + kUp * kLift;
}

}  // namespace

// Arm copies the weapon values and owner only once, when the projectile is taken, so the caller
// has to set them on the returned carrier before that frame.
ObjectSync& ObjectSync::Launch(const Template& carrier, ObjectType type, Vector3 start) {
    ObjectSync& sync = *net::Spawn(carrier).Get<ObjectSync>();
    sync.startPos = start;
    sync.ToAll<&ObjectSync::RpcReciveServerType>(type, start);
    return sync;
}

void ObjectSync::SendWeaponInfo(float damage, float knockBack, float stun) {
    weaponDamage = damage;
    weaponKnockback = knockBack;
    weaponStun = stun;
}

void ObjectSync::RpcReciveServerType(ObjectType grenadTp, Vector3 position) {
    objectType = grenadTp;
    startPos = position;
    haveRecivedType = true;
}

void ObjectSync::RpcCreatEffect(std::string effectName, Vector3 pos, bool willDestroy, bool /*hasForce*/) {
    if (IsServer()) return;
    ShowPooled(ObjectPool::Named(effectName), pos);
    if (!willDestroy) return;
    obj.GiveBack();
    haveInital = true;  // A dud's end can arrive together with its launch.
}

void ObjectSync::RpcSyncSawColor(bool isSawRed) {
    if (const auto saw = obj.Copy()) saw->Get<ObjectDestory>()->SetSawVortexColor(isSawRed);
}

void ObjectSync::OnFrame() {
    if (!haveRecivedType || delayDestroy) return;
    // There is one attempt only. If it yields no projectile, obj stays empty and the carrier goes
    // straight on to its end below.
    if (!std::exchange(haveInital, true)) TakeProjectile();

    const auto projectile = obj.Copy();
    if (!projectile) {
        delayDestroy = true;
        if (IsServer()) Object().Destroy(kLingerTime);
    } else if (IsServer()) {
        Report(*projectile);
    } else {
        Follow(*projectile);
    }
}

void ObjectSync::OnDestroy() { obj.GiveBack(); }

void ObjectSync::TakeProjectile() {
    const auto kind = static_cast<std::size_t>(objectType);
    // A type outside the table must not be used as an index.
    if (kind >= std::size(kFlights)) return;
    const Flight& flight = kFlights[kind];

    Quaternion facing = rotSync;
    if (IsServer() && flight.start == Start::Thrown) facing = Euler(startRot);
    if (IsServer() && flight.start == Start::PushedFacingAhead) facing = LookRotation(forceDir);
    // This activates the copy, so its OnEnable comes before the fields below are set.
    const auto projectile = ShowPooled(ObjectPool::Named(flight.pool), startPos, Normalized(facing));
    if (!projectile) return;
    obj = PoolLoan(projectile);

    ObjectDestory& behaviour = *projectile->Get<ObjectDestory>();
    RigidBody& body = *projectile->Get<RigidBody>();
    behaviour.objectSync = this;
    // On clients physics must not move the copy, as its pose comes from the host. Setting it at
    // each launch also frees a reused copy that was frozen in its last use, as a planted mine is.
    body.SetKinematic(!IsServer());
    if (!IsServer()) return;

    Arm(behaviour);
    if (objectType == ObjectType::DarkSphere) body.useGravity = darkSphereGrenadeMode;
    body.AddForce(flight.start == Start::Thrown ? ThrowForce(cameraRot, flight.force) : LaunchForce(flight.force));
}

void ObjectSync::Arm(ObjectDestory& behaviour) const {
    behaviour.isServer = true;
    behaviour.unitNetID = unitNetID;
    behaviour.weaponDamage = weaponDamage;
    behaviour.weaponKnockback = weaponKnockback;
    behaviour.weaponStun = weaponStun;
    behaviour.darkSphereDamage = darkSphereDamage;
    if (objectType == ObjectType::DarkSphere) behaviour.SetDarkSphereGrenadeMode(darkSphereGrenadeMode);
}

Vector3 ObjectSync::LaunchForce(float force) const {
    constexpr float kLobForce = 1000, kLobForceUpward = 500;
    const Vector3 direction = Normalized(forceDir);
    const bool lobbed = objectType == ObjectType::DarkSphere && darkSphereGrenadeMode;
    // A lob gains force when aimed up and loses it when aimed down: a direction.y of 0.6 gives
    // 1300, and straight down gives 500.
    return direction * (lobbed ? kLobForce + kLobForceUpward * direction.y : force);
}

void ObjectSync::Report(const SceneObject& projectile) {
    // The comparison is with the last reported position, not the last frame's, so a slow drift
    // adds up until it is sent.
    if (Distance(projectile.Position(), *posSync) > kReportedMove) posSync = projectile.Position();
    if (Angle(projectile.Rotation(), *rotSync) > kReportedTurn) rotSync = projectile.Rotation();
}

void ObjectSync::Follow(SceneObject& projectile) const {
    if (*posSync == kZero) return;  // No position has been reported yet.
    // The turn covers a share of what is left in each frame: at 0.02 s a frame and a rate of 10, a
    // fifth.
    projectile.SetPose(kFollow(projectile.Position(), posSync),
                       Lerp(projectile.Rotation(), *rotSync, Clock::Delta() * kFollow.rate));
}

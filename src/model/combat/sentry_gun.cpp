/*
 * Runs a turret from a search timer on the host. Each search picks the nearest zombie in sight, or
 * moves a sweep on, and writes the wanted rotations to the handle's synced fields. Every peer, the
 * host included, turns its own copy towards them in `OnFrame`. Once the host's copy points closely
 * enough, two more timers fire bullets and rockets, and the handle carries their visuals to the
 * peers. `Initialize` has to come first, as it supplies the handle and starts the search.
 */
#include "combat/sentry_gun.h"

#include "combat/guns/ballistics.h"
#include "combat/guns_fireing_sound.h"
#include "combat/head_collider.h"
#include "combat/object_pool.h"
#include "combat/object_sync.h"
#include "combat/obstacle_sync.h"
#include "combat/roll.h"
#include "combat/zombie_hit.h"
#include "director/wave_manager.h"
#include "engine/physics/physics.h"
#include "match/data_temp.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/ragdoll_part.h"
#include "units/sight.h"

namespace {

constexpr auto kBootTime = 1s;
constexpr auto kSearchPeriod = 0.2s;
constexpr auto kShotPeriod = 0.08s;
constexpr auto kRocketPeriod = 2s;
constexpr float kRange = 45;
constexpr float kAimTolerance = 15;
constexpr float kSweepStep = 15;
constexpr float kTurnRate = 5;

constexpr float kBodyKnockback = 4, kBodyStun = 2;
constexpr float kHeadKnockback = 12, kHeadStun = 4;
constexpr float kRocketKnockback = 6, kRocketStun = 4;

}  // namespace

void SentryGun::Initialize(Ref<ObstacleSync> handle) {
    obstacleSync = handle;
    // The copy comes from a pool, so the angle its last user left is cleared.
    searchingAngle = 0;
    if (net::IsServer()) Every<&SentryGun::EnemyDetect>(kBootTime, kSearchPeriod);
}

void SentryGun::OnFrame() {
    if (!obstacleSync) return;
    // The share of the remaining turn made in this frame: at 50 frames a second, 0.02 * 5 is a
    // tenth, so the turn slows as it nears its goal.
    const float part = Clock::Delta() * kTurnRate;
    bearing1->SetRotation(Lerp(bearing1->Rotation(), *obstacleSync->sentry1Rot, part));
    bearing2->SetLocalRotation(Lerp(bearing2->LocalRotation(), *obstacleSync->sentry2Rot, part));
    barrelSpin.Turn(gatling);
}

void SentryGun::OnDisable() {
    // `EnemyDetect` and the firing methods use the handle unchecked, so no timer may outlive it.
    // This also leaves the copy ready for its next user.
    CancelAllTimers();
    obstacleSync = nullptr;
}

void SentryGun::EnemyDetect() {
    // Only holds fire: the aim and the last target stay as they are until searching resumes.
    if (!WaveManager::waveManagerScript->waveStarted || DataTemp::dataTemp->freezing) return StopFire();

    targetEnemy = NearestZombieInSight();
    if (!targetEnemy) {
        StopFire();
        // Steps of 15 degrees every 0.2 seconds make a full turn in 24 searches, or 4.8 seconds;
        // 345 + 15 reaches 360 and starts again at 0.
        searchingAngle += kSweepStep;
        if (searchingAngle >= 360) searchingAngle = 0;
        return Aim(0, searchingAngle);
    }

    const Vector3 angles = ToEuler(LookRotation(targetEnemy->raycast->Position() - eye->Position()));
    // Kept up while tracking, so that a later sweep sets out from where the target was last seen.
    searchingAngle = angles.y;
    Aim(angles.x, angles.y);
    // Compares how far this copy has really turned with the rotations just asked for. Base and
    // head must each be within 15 degrees, so a new target off to one side is not fired at until
    // the model has come round.
    const bool onTarget = Angle(bearing1->Rotation(), *obstacleSync->sentry1Rot) <= kAimTolerance &&
                          Angle(bearing2->LocalRotation(), *obstacleSync->sentry2Rot) <= kAimTolerance;
    onTarget ? OpenFire() : StopFire();
}

Ref<EnemyState> SentryGun::NearestZombieInSight() const {
    const auto aimPoint = [](const EnemyState& zombie) { return zombie.raycast->Position(); };
    return NearestSeen(ZombiesWithin(kRange, eye->Position()), aimPoint, eye->Position(), Layer::kWorld);
}

void SentryGun::Aim(float pitch, float heading) {
    const auto update = [](net::Synced<Quaternion>& field, Quaternion rotation) {
        // A rotation equal to the current one is not assigned to the synced field again.
        if (Angle(*field, rotation) > 0) field = rotation;
    };
    // `OnFrame` sets the base in world space and the head relative to its parent, so the heading
    // goes to the one and the pitch to the other.
    update(obstacleSync->sentry1Rot, Euler(0, heading, 0));
    update(obstacleSync->sentry2Rot, Euler(pitch, 0, 0));
}

void SentryGun::OpenFire() {
    // Called at each search while on target, when running timers must go on undisturbed. Both are
    // started and stopped together, so `Fire` stands for the two. A rocket thus needs two seconds
    // of unbroken aim, and losing it starts the wait afresh.
    if (IsPending<&SentryGun::Fire>()) return;
    Every<&SentryGun::Fire>(kShotPeriod, kShotPeriod);
    Every<&SentryGun::FireSecondary>(kRocketPeriod, kRocketPeriod);
}

void SentryGun::StopFire() {
    Cancel<&SentryGun::Fire>();
    Cancel<&SentryGun::FireSecondary>();
}

void SentryGun::Fire() {
    if (!fireEffect || !targetEnemy) return;
    // Shots come every 0.08 seconds but targets are chosen every 0.2, so several shots share a
    // choice; the position is read anew for each.
    const Vector3 shotPosition = targetEnemy->raycast->Position() + ballistics::MachineAimError(0);
    // The ray starts at the eye, from which the target was seen. The muzzle serves only the
    // visuals.
    const auto hit =
        Physics::Raycast(eye->Position(), shotPosition - eye->Position(), ballistics::kRange, Layer::kShootable);
    // A shot that meets nothing ends here, without a flash or tracer on any peer.
    if (!hit) return;
    const auto hitType = static_cast<std::uint8_t>(Hurt(*hit));
    obstacleSync->ToAll<&ObstacleSync::RpcVisualizeFire>(hit->point, hit->normal, hitType);
}

// Deals the damage and returns what the peers should show: an impact for the environment, blood
// for a zombie, and the tracer alone for `Nothing`. It judges what the ray struck, which need not
// be the chosen target.
SentryGun::HitType SentryGun::Hurt(const RayHit& hit) const {
    const SceneObject& struck = hit.collider->Object();
    if (struck.tag == Tag::kEnvironment || struck.tag == Tag::kGround) return HitType::Environment;
    const auto zombie = ZombieOf(*hit.collider);
    if (!zombie) return HitType::Nothing;

    // Rolled once for each hit on a zombie. At 12, about 12 hits in 100 push it back; the rest
    // pass a knockback of 0 but keep their damage and stun.
    const bool pushes = Roll(gunKnockbackProb);
    // A struck head takes the hit through its own component, with stronger push and stun; the
    // other branch must not run as well, or the hit would count twice.
    if (const auto head = struck.Get<HeadCollider>()) {
        head->Damage(eye->Position(), pushes ? kHeadKnockback : 0, kHeadStun, gunDamage);
    } else {
        ZombieHit{.source = eye->Position(),
                  .damage = gunDamage,
                  .knockback = pushes ? kBodyKnockback : 0,
                  .stun = kBodyStun,
                  .credited = false}
            .Deal(*zombie);
    }
    zombie->ForceSync(struck.Get<RagdollPart>(), eye->Position(), gunDamage);
    return HitType::Zombie;
}

void SentryGun::FireSecondary() {
    if (!specialFireEffect || !objectSync || !targetEnemy) return;
    ObjectSync& rocket = ObjectSync::Launch(objectSync, objectSyncType, specialFireEffect->Position());
    // Aims at the zombie's own position, whereas bullets go for its `raycast` object.
    rocket.forceDir = targetEnemy->Position() - specialFireEffect->Position();
    rocket.SendWeaponInfo(rocketDamage, kRocketKnockback, kRocketStun);
    obstacleSync->ToAll<&ObstacleSync::RpcVisualizeFireSecondary>();
}

void SentryGun::FireVisual(Vector3 hitPoint, Vector3 hitNormal, HitType hitType) {
    if (!fireEffect) return;
    effects.Flash(*fireEffect);
    barrelSpin.Kick();
    if (fireSound) fireSound->FireSound();
    effects.Tracer(ShotEffects::kRedTracer, fireEffect->Position(), hitPoint);
    if (hitType == HitType::Environment) effects.Impact(hitPoint, hitNormal);
    if (hitType == HitType::Zombie) effects.Blood(hitPoint, hitNormal);
}

void SentryGun::FireSecondaryVisual() {
    if (!specialFireEffect) return;
    ShowPooled(ObjectPool::Named(specialFireEffect->name), specialFireEffect->Position(),
               specialFireEffect->Rotation());
}

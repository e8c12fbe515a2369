/*
 * Draws what is seen of a bullet, from the muzzle flash to the stain behind the target, with
 * objects taken from pools. FindPools has to run first, since it fills the pool members that the
 * other methods draw from. ShowHit chooses the effects by the tag of what was hit, and for a
 * zombie BuildDecal then has StainAlong look for a surface to mark. The random choices share one
 * generator, which Flash advances even on a peer that shows nothing.
 */
#include "combat/guns/shot_effects.h"

#include <algorithm>

#include "combat/decal_object.h"
#include "combat/object_destory.h"
#include "combat/object_pool.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/data_base.h"
#include "match/layers.h"

namespace {

constexpr int kLeastLevelForFullFlash = 2;
constexpr auto kShortestTracer = 0.1s;
/// Keeps a mark from flickering in the surface that it lies on.
constexpr float kLiftOffSurface = 0.01f;
constexpr float kShortOfSurface = 0.05f;
constexpr float kStainReach = 10;
constexpr int kOneStainInIsRare = 3;
constexpr int kWidestMuzzleRoll = 90;
constexpr LayerMask kWalls = MaskOf(Layer::kSightBlocker);

/// Apart from the game's source, so that a peer's graphics settings change nothing in a seeded match.
RandomSource looks(1);

const DataBase& Profile() { return *DataBase::dataBaseScript; }
Quaternion Facing(Vector3 normal) { return FromToRotation(kForward, normal); }

Ref<SceneObject> Show(const Ref<ObjectPool>& pool, Vector3 position, Quaternion rotation) {
    return ShotEffects::IsSeen() ? ShowPooled(pool, position, rotation) : nullptr;
}

}  // namespace

void ShotEffects::FindPools() {
    constexpr std::array kTracerNames{"BulletTrail", "TracerYellow", "TracerGreen", "TracerBlue", "TracerRed"};
    // A round type is the index into this list, so the order of the names has to match the
    // numbering, with TracerRed at kRedTracer.
    std::ranges::transform(kTracerNames, tracerList.begin(), ObjectPool::Named);
    fullFlashPool = ObjectPool::Named("GunFire");
    lowFlashPool = ObjectPool::Named("GunFireLow");
    // The splash follows the gore setting as it stands now, while BuildDecal reads the setting at
    // each hit.
    bloodSplash = ObjectPool::Named(Profile().bloody ? "BloodSplash" : "BloodSplashHX");
    bulletShellPool = ObjectPool::Named("BulletShell");
    bulletHole = ObjectPool::Named("BulletHole");
    burstEffect = ObjectPool::Named("BurstEffect");
    bloodProjector01 = ObjectPool::Named("BloodProjector01");
    bloodProjector02 = ObjectPool::Named("BloodProjector02");
}

bool ShotEffects::IsSeen() { return !DataBase::IsGameServer(); }

std::uint8_t ShotEffects::ChooseTracer(std::uint8_t roundType) {
    // The upper bound is left out, so this draws 1 to 4. With unknown types turned into 0, the
    // result is a valid index for the tracerList.at call in Tracer.
    if (roundType == kRandomTracer) return static_cast<std::uint8_t>(looks.Range(1, int{kRandomTracer}));
    return roundType < kRandomTracer ? roundType : 0;
}

bool ShotEffects::InView(Vector3 point) {
    const auto camera = Camera::Main();
    // Cast from the camera and stop short, or the wall that was hit would hide its own mark.
    return camera &&
           !Physics::IsLineBlocked(camera->Position(), MoveTowards(point, camera->Position(), kShortOfSurface), kWalls);
}

void ShotEffects::Flash(SceneObject& muzzle) const {
    // Drawn all the same, so that the random tracers that follow are those of a peer that shows the flash.
    const int roll = looks.Range(0, kWidestMuzzleRoll);
    if (!IsSeen()) return;
    // By the level of the moment, which the player may change while the gun lives.
    const bool full = Profile().graphicsLevel >= kLeastLevelForFullFlash;
    ShowPooled(full ? fullFlashPool : lowFlashPool, muzzle.Position(), muzzle.Rotation());
    // The roll comes after the flash was placed, so it shows in the next flash, and it adds to the
    // earlier rolls.
    muzzle.Rotate({0, 0, roll});
}

void ShotEffects::Shell(const SceneObject& port) const {
    if (IsSeen()) ShowPooled(bulletShellPool, port.Position(), port.Rotation());
}

void ShotEffects::Tracer(std::uint8_t roundType, Vector3 from, Vector3 to) const {
    // A hit 50 away gives a flight of 0.5 s. One 5 away gives 0.05 s, which is under
    // kShortestTracer, so no tracer is taken from the pool.
    const Seconds flight(Distance(from, to) / kTracerSpeed);
    const auto& pool = tracerList.at(roundType);
    if (flight <= kShortestTracer || !pool || !IsSeen()) return;
    const auto tracer = pool->GetObject();
    if (!tracer) return;
    tracer->SetPose(from, LookRotation(to - from));
    // A pooled tracer may carry the time of an earlier shot, so this is set anew before the object
    // becomes active.
    tracer->Get<ObjectDestory>()->lifeTime = flight;
    tracer->SetActive(true);
}

void ShotEffects::Blood(Vector3 point, Vector3 normal) const { Show(bloodSplash, point, Facing(normal)); }

void ShotEffects::Burst(Vector3 point, Vector3 normal) const { Show(burstEffect, point, Facing(normal)); }

void ShotEffects::Impact(Vector3 point, Vector3 normal) const {
    Burst(point, normal);
    Show(bulletHole, point + normal * kLiftOffSurface, Facing(normal));
}

void ShotEffects::ShowHit(std::string_view tag, Vector3 point, Vector3 normal) const {
    if (tag == Tag::kEnvironment || tag == Tag::kGround) Impact(point, normal);
    if (tag != Tag::kEnemy && tag != Tag::kHeadCollider) return;
    Blood(point, normal);
    BuildDecal(point, normal);
}

void ShotEffects::BuildDecal(Vector3 hitPos, Vector3 hitNor) const {
    if (!Profile().bloody || Profile().graphicsLevel == 0 || !IsSeen()) return;
    // StainAlong returns false whenever it leaves no stain, so the try downwards also follows an
    // air wall, an empty pool or a failed DecalCheck.
    if (!StainAlong(hitPos, -hitNor)) StainAlong(hitPos, kDown);
}

bool ShotEffects::StainAlong(Vector3 from, Vector3 direction) const {
    const auto hit = Physics::Raycast(from, direction, kStainReach, DecalObject::kSurfaces);
    if (!hit || hit->collider->Object().tag == Tag::kAirWall) return false;
    // The draw is 0, 1 or 2, so about one stain in three comes from bloodProjector02.
    const auto& pool = looks.Range(0, kOneStainInIsRare) == 1 ? bloodProjector02 : bloodProjector01;
    const auto stain = pool ? pool->GetObject() : nullptr;
    if (!stain) return false;
    // The random turn is about the forward axis, which Facing then lays along the normal, so the
    // stain turns within its surface and stays flat on it.
    stain->SetPose(hit->point + hit->normal * kLiftOffSurface,
                   Facing(hit->normal) * Euler(0, 0, looks.Range(0.0f, 360.0f)));
    // The check needs the final pose, so it follows SetPose. A stain that fails it is never
    // activated.
    if (!stain->Get<DecalObject>()->DecalCheck()) return false;
    stain->SetActive(true);
    return true;
}

void BarrelSpin::Turn(const Ref<SceneObject>& barrels) {
    constexpr float kDegreesPerSpeed = 0.1f;
    // After a kick the first call turns the barrels by 10 degrees, the next by 9.9, and the last
    // by 0.1. Without barrels the speed is not counted down.
    if (barrels && speed > 0) barrels->Rotate({0, 0, static_cast<float>(speed--) * kDegreesPerSpeed});
}

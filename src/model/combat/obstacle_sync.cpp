/*
 * Brings a placed obstacle up and down on all peers. The host writes its type and pose into synced
 * fields, and after a short delay each peer takes its own copy from the pool for that type. The
 * host then polls its copy; once that loan has lapsed, it tells all peers to give theirs back and
 * destroys the handle. A turret's shots come through the same handle and are passed on to the
 * local copy.
 */
#include "combat/obstacle_sync.h"

#include "combat/object_pool.h"
#include "combat/sentry_gun.h"

namespace {

/// By type, from the lowest.
constexpr const char* kPools[] = {"BarbedWireAds", "ObstacleSystem", "ObstacleMVP", "Barrier",
                                  "Wall",          "Spikeweed",      "SentryGun",   "BarbedWire"};

// `Place` fills the synced fields only after the spawn, so creation waits for them, longer on
// clients, which get them over the network.
constexpr auto kHostDelay = 0.1s;
constexpr auto kClientDelay = 0.5s;
constexpr auto kCheckPeriod = 0.1s;
constexpr auto kLingerTime = 1s;

}  // namespace

ObstacleSync& ObstacleSync::Place(const Template& handle, int type, Vector3 position, Quaternion rotation) {
    ObstacleSync& sync = *net::Spawn(handle, position, rotation).Get<ObstacleSync>();
    sync.SendObstacleInfo(type, position, rotation);
    return sync;
}

void ObstacleSync::SendObstacleInfo(int type, Vector3 position, Quaternion rotation) {
    obstacleType = type;
    obstaclePos = position;
    obstacleRot = rotation;
}

void ObstacleSync::OnStart() { After<&ObstacleSync::CreatObstacle>(IsServer() ? kHostDelay : kClientDelay); }

void ObstacleSync::OnDestroy() { obstacleObj.GiveBack(); }

void ObstacleSync::CreatObstacle() {
    // `removed` covers a removal message that arrives before the delay is over. Valid types run
    // from -3 to 4, so the unset -100 also stops here.
    if (removed || obstacleType < kBarbedWireAds || obstacleType > kBarbedWire) return;
    // Shifts the type to an index from 0: `kBarbedWireAds`, -3, gives 0 and `kSentryGun`, 3, gives
    // 6.
    const auto pool = ObjectPool::Named(kPools[obstacleType - kBarbedWireAds]);
    obstacleObj = PoolLoan(ShowPooled(pool, obstaclePos, Normalized(*obstacleRot)));
    if (const auto turret = Turret()) turret->Initialize(this);
    // Watched only if a copy was taken, since `CheckExist` reads an empty loan as a removed
    // obstacle.
    if (IsServer() && Obstacle()) Every<&ObstacleSync::CheckExist>(kCheckPeriod, kCheckPeriod);
}

void ObstacleSync::CheckExist() {
    if (Obstacle()) return;
    ToAll<&ObstacleSync::RpcDestroyMsg>();
    Object().Destroy(kLingerTime);
    // The handle lingers for a second, in which the check would send the message again.
    Cancel<&ObstacleSync::CheckExist>();
}

Ref<SentryGun> ObstacleSync::Turret() const { return Obstacle() ? Obstacle()->Get<SentryGun>() : nullptr; }

void ObstacleSync::RpcDestroyMsg() {
    removed = true;
    obstacleObj.GiveBack();
}

void ObstacleSync::RpcVisualizeFire(Vector3 hitPos, Vector3 hitNor, std::uint8_t hitType) {
    if (const auto turret = Turret()) turret->FireVisual(hitPos, hitNor, static_cast<SentryGun::HitType>(hitType));
}

void ObstacleSync::RpcVisualizeFireSecondary() {
    if (const auto turret = Turret()) turret->FireSecondaryVisual();
}

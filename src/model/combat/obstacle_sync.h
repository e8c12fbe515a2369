#pragma once

#include <cstdint>

#include "combat/pool_loan.h"
#include "net/behaviour.h"

class SentryGun;

/// The networked handle of a placed obstacle. Each peer takes the obstacle itself from its own pool. The handle goes a
/// second after the host's obstacle is deactivated.
class ObstacleSync : public net::Behaviour {
public:
    enum Type : std::int32_t {
        kNone = -100,
        kBarbedWireAds = -3,
        kSystemBarrier,
        kMvpTurret,
        kBarrier,
        kWall,
        kSpikeweed,
        kSentryGun,
        kBarbedWire,
    };

    /// Host: spawns a handle for an obstacle of that type. An unknown type shows nothing.
    static ObstacleSync& Place(const Template& handle, int type, Vector3 position, Quaternion rotation);

    Synced<std::int32_t> obstacleType{this, kNone};
    Synced<Vector3> obstaclePos{this};
    Synced<Quaternion> obstacleRot{this, kNoRotation};
    /// Where a turret's base and head are turning to.
    Synced<Quaternion> sentry1Rot{this, kNoRotation};
    Synced<Quaternion> sentry2Rot{this, kNoRotation};

    void SendObstacleInfo(int type, Vector3 position, Quaternion rotation);
    /// This peer's obstacle; empty before it stands and after it has gone.
    Ref<SceneObject> Obstacle() const { return obstacleObj.Copy(); }

    void RpcDestroyMsg();
    void RpcVisualizeFire(Vector3 hitPos, Vector3 hitNor, std::uint8_t hitType);
    void RpcVisualizeFireSecondary();

private:
    void OnStart() override;
    void OnDestroy() override;
    void CreatObstacle();
    void CheckExist();
    Ref<SentryGun> Turret() const;

    PoolLoan obstacleObj;
    bool removed = false;
};

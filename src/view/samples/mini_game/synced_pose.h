#pragma once

#include "net/behaviour.h"
#include "net/easing.h"

/// Keeps an object's place and heading the same on all peers. A player object is moved by its owner, any other by the
/// host.
class SyncedPose : public net::Behaviour {
public:
    net::Easing Follow{.jumpBeyond = 3, .rate = 15};

private:
    void OnStartServer() override { CmdMove(Position(), Rotation()); }
    void OnStart() override;
    void OnFrame() override;
    bool MovesIt() const { return IsLocalPlayer() || (IsServer() && !Owner()); }
    void Report();
    void CmdMove(Vector3 newPosition, Quaternion newRotation);

    Synced<Vector3> position{this};
    Synced<Quaternion> rotation{this, kNoRotation};
};

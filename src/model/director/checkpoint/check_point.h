#pragma once

#include "engine/scene/event.h"
#include "net/behaviour.h"

/// One capture point. The host fills it while soldiers stand there; every peer marks the active one.
class CheckPoint : public net::Behaviour {
public:
    static constexpr float kRadius = 6;
    /// The `percent` at which the point is taken.
    static constexpr int kTaken = 100;

    /// What shows the active point on the ground; set by the template.
    Ref<SceneObject> zone;

    Synced<int> percent{this};
    Synced<bool> hasActived{this};
    Synced<Vector3> checkPointPos{this};

    /// Host: makes this the point to take.
    void ActiveFromServer();
    /// Host: hides the point on all peers, and destroys it a second later.
    void DestroyMe();

    void RpcCapturedMsg();
    void RpcDestroyMsg();

    /// This peer has taken the point away; what marks it goes too.
    Event<> removedHere;
    bool IsRemoved() const { return removed; }

private:
    void OnStartServer() override;
    void OnLateFrame() override;
    void HumanCheck();
    void Capturing();

    bool removed = false;
};

#pragma once

#include "combat/pool_loan.h"
#include "engine/scene/event.h"
#include "net/behaviour.h"

/// One gate of the Evacuation route, or its end. The host runs its clock; every peer shows it.
class Gate : public net::Behaviour {
public:
    /// Soldiers within this of the evacuation point survive the nuke.
    static constexpr float kSafeRadius = 5;

    Synced<int> timeRemain{this};
    Synced<bool> hasActived{this};
    Synced<Vector3> gatePos{this};
    Synced<Quaternion> gateRot{this, kNoRotation};
    Synced<bool> evacuationPoint{this};

    // Host only.
    void ActiveGate(int gateTime);
    void SetAsEvacuationPoint() { evacuationPoint = true; }
    /// Takes the gate away on all peers, with a blast when `demo`, and destroys it a second later.
    void DestroyMe(bool demo);

    void RpcDestroyMsg(bool demo);
    void RpcFallbackMsg();

    /// This peer has taken the gate away; what marks it goes too.
    Event<> removedHere;
    bool IsRemoved() const { return removed; }

private:
    void OnStartServer() override { PublishPose(); }
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void PublishPose();
    void CreatGateObject();
    void CountDown();
    void EvacuationPointCheck();
    void Nuke();
    void WaveCompleteDelay();

    /// From the pools: the gate or the evacuation point, and a gate's dynamite.
    PoolLoan model;
    PoolLoan dynamite;
    bool removed = false;
};

/*
 * The host runs a gate's clock and, when it reaches zero, has the EvacuationManager take the gate
 * down. An ordinary gate then sends the fallback message; the evacuation point sets off the nuke
 * and declares the victory a second later. Clients follow the synced pose, and every peer borrows
 * its own visible models from the pools. ActiveGate starts the timers, DestroyMe ends them, and
 * RpcDestroyMsg clears the visuals on each peer.
 */
#include "director/evacuation/gate.h"

#include "combat/object_pool.h"
#include "combat/zombie_hit.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/objective_news.h"
#include "director/wave_manager.h"
#include "engine/scene/scene.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

constexpr Vector3 kDynamitePlace{0, 2, 0.15f};
constexpr Vector3 kEvacuationPointPlace{0, 0.1f, 0};
constexpr Seconds kTick = 1s, kEvacuationCheckPeriod = 0.2s;
constexpr auto kModelDelay = 1s;
/// It goes at the end of the frame in which it declares the victory, and must not go sooner.
constexpr Seconds kVictoryDelay = 1s, kLingerTime = kVictoryDelay;

}  // namespace

void Gate::PublishPose() {
    gatePos = Position();
    gateRot = Rotation();
}

// A removal that arrived before the start leaves nothing to show, so no model is scheduled.
void Gate::OnStart() {
    if (removed) return;
    After<&Gate::CreatGateObject>(kModelDelay);
}

// A plain call that acts on this peer alone, so the pooled models go back even if the gate is
// destroyed without DestroyMe. With false there is no blast.
void Gate::OnDestroy() { RpcDestroyMsg(false); }

void Gate::CreatGateObject() {
    if (evacuationPoint) {
        model = PoolLoan(ShowPooled(ObjectPool::Named("EvacuationPoint"), *gatePos + kEvacuationPointPlace));
    } else {
        model = PoolLoan(ShowPooled(ObjectPool::Named("GateOBJ"), gatePos, Rotation()));
        dynamite =
            PoolLoan(ShowPooled(ObjectPool::Named("Dynamite"), Object().PointToWorld(kDynamitePlace), Rotation()));
    }
}

void Gate::OnLateFrame() {
    if (IsServer()) {
        PublishPose();
    } else {
        Object().SetPose(gatePos, Normalized(*gateRot));
    }
}

void Gate::ActiveGate(int gateTime) {
    hasActived = true;
    timeRemain = gateTime;
    Every<&Gate::CountDown>(kTick, kTick);
    Every<&Gate::EvacuationPointCheck>(kEvacuationCheckPeriod, kEvacuationCheckPeriod);
}

void Gate::EvacuationPointCheck() {
    for (const auto& soldier : SoldiersWithin(kSafeRadius, Position())) soldier->SetEvacuated();
}

void Gate::CountDown() {
    // Ticks that still arrive after zero end here, so the ending cannot run twice.
    if (timeRemain <= 0) return;
    timeRemain -= 1;
    // From a gateTime of 10, the ninth tick leaves 1 and starts the effect a second before the
    // nuke. A gateTime of 1 goes straight to 0 and skips it.
    if (timeRemain == 1 && evacuationPoint)
        NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcEnableNukeEffectUI>();
    if (timeRemain > 0) return;

    EvacuationManager::singleton->DestroyTargetGate(*this);
    hasActived = false;
    if (evacuationPoint) {
        Nuke();
        After<&Gate::WaveCompleteDelay>(kVictoryDelay);
    } else {
        ToAll<&Gate::RpcFallbackMsg>();
    }
}

void Gate::Nuke() {
    // Both loops walk over snapshots, because a kill may change the pool while it is being walked.
    for (const auto& zombie : Snapshot(DataTemp::dataTemp->zombiePool)) {
        if (!zombie->IsInvincible()) zombie->ZbUnderAttack(kZero, 0, 0, kForcedKill, EnemyState::DamageType::Default);
    }
    for (const auto& soldier : Snapshot(DataTemp::dataTemp->soldierPool)) {
        if (!soldier->CheckEvacuated()) soldier->Damaged(kForcedKill);
    }
}

void Gate::WaveCompleteDelay() {
    // The wave may have ended during the delay, and then it must not be declared won as well.
    if (WaveManager::waveManagerScript->waveStarted) WaveManager::SendWaveComplete(WaveManager::kVictory);
}

void Gate::DestroyMe(bool demo) {
    Cancel<&Gate::CountDown>();
    Cancel<&Gate::EvacuationPointCheck>();
    ToAll<&Gate::RpcDestroyMsg>(demo);
    // WaveCompleteDelay is not cancelled above: it must still fire while the object lingers.
    Object().Destroy(kLingerTime);
}

void Gate::RpcDestroyMsg(bool demo) {
    removed = true;
    // Without this, a gate removed within its first second would still put up a model afterwards.
    Cancel<&Gate::CreatGateObject>();
    removedHere.Raise();
    // The position has to be read before the loan is given back. There is no charge at the
    // evacuation point, nor before the models have appeared.
    if (const auto charge = dynamite.Copy(); charge && demo)
        ShowPooled(ObjectPool::Named("GrenadeBurst"), charge->Position());
    model.GiveBack();
    dynamite.GiveBack();
}

// When the way is open to the evacuation point, the message says so: players who stand at the last gate must leave it
// for the point, or the nuke takes them.
void Gate::RpcFallbackMsg() {
    // The count works only if the fallen gate is already marked as removed, which is why CountDown
    // takes it down before sending this message.
    const auto gates = Scene::FindComponents<Gate>();
    const bool isLastWay =
        std::ranges::count_if(gates, [](const auto& gate) { return !gate->removed; }) == 1 &&
        std::ranges::any_of(gates, [](const auto& gate) { return !gate->removed && *gate->evacuationPoint; });
    objectiveNewsRaised.Raise(isLastWay ? ObjectiveNews::FallBackToEvacuation : ObjectiveNews::FallBack);
}

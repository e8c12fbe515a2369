/*
 * Runs a gate or an evacuation point through its countdown, its outcome and its removal. The
 * server keeps the pose and the clock, while clients follow the pose and show the marker and
 * pooled models. When time is up, a gate sends a fall-back message; an evacuation point kills the
 * zombies that can be hurt and the soldiers who are not evacuated, then reports victory a second
 * later.
 */
#include "director/evacuation/gate.h"

#include "combat/object_pool.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/objective_news.h"
#include "director/wave_manager.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

constexpr Vector3 kMarkerPlace{0, 2, 0};
constexpr Vector3 kDynamitePlace{0, 2, 0.15f};

}  // namespace

void Gate::OnStartServer() {
    // The models are placed by these values and not by the object's own pose, so they are filled
    // in when the server starts.
    gatePos = Position();
    gateRot = Rotation();
}

void Gate::OnStart() {
    // The destroy message may come before the start; then neither marker nor models may appear, as
    // nothing would take them away.
    if (removed) return;
    marker.Take("GateUI", "/Player/Canvas/BaseUI");
    After<&Gate::CreatGateObject>(1s);
}

// Called directly and not sent, so the pooled objects are given back however this object ends.
void Gate::OnDestroy() { RpcDestroyMsg(false); }

void Gate::CreatGateObject() {
    if (evacuationPoint) {
        model = ShowPooled(ObjectPool::Named("EvacuationPoint"), *gatePos + kUp * 0.1f);
    } else {
        model = ShowPooled(ObjectPool::Named("GateOBJ"), gatePos, gateRot);
        // The offset is turned with the gate, so the dynamite stays on the same face whichever way
        // the gate looks.
        dynamite = ShowPooled(ObjectPool::Named("Dynamite"), *gatePos + *gateRot * kDynamitePlace, gateRot);
    }
}

void Gate::OnLateFrame() {
    if (IsServer()) {
        gatePos = Position();
        gateRot = Rotation();
    } else {
        Object().SetPose(gatePos, gateRot);
    }
    marker.Show(Position() + kMarkerPlace, hasActived);
    if (!marker || !hasActived) return;
    const Line caption = evacuationPoint ? Line::EvacuationClock : Line::GateClock;
    marker.Part<Label>("Text")->text = fmt::format("{} {}s", TextOf(caption), *timeRemain);
}

void Gate::ActiveGate(int gateTime) {
    hasActived = true;
    timeRemain = gateTime;
    // The clock drops by one each second: a gate time of 30 ends at the thirtieth tick. Soldiers
    // are checked five times a second alongside it.
    Every<&Gate::CountDown>(1s, 1s);
    Every<&Gate::EvacuationPointCheck>(0.2s, 0.2s);
}

void Gate::EvacuationPointCheck() {
    for (const auto& soldier :
         Physics::ComponentsInSphere<PlayerState>(Position(), kSafeRadius, MaskOf(Layer::kHuman))) {
        soldier->SetEvacuated();
    }
}

void Gate::CountDown() {
    // The timer is not cancelled here when it runs out, so this keeps a further tick from ending
    // the gate twice.
    if (timeRemain <= 0) return;
    timeRemain -= 1;
    // Starts the effect one second ahead, so that it is under way when Nuke runs.
    if (timeRemain == 1 && evacuationPoint)
        NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcEnableNukeEffectUI>();
    if (timeRemain > 0) return;

    EvacuationManager::singleton->DestroyTargetGate(*this);
    hasActived = false;
    if (evacuationPoint) {
        Nuke();
        After<&Gate::WaveCompleteDelay>(1s);
    } else {
        ToAll<&Gate::RpcFallbackMsg>();
    }
}

void Gate::Nuke() {
    // Goes through a copy, because a kill may take the unit out of the pool during the loop.
    for (const auto& zombie : Snapshot(DataTemp::dataTemp->zombiePool)) {
        if (!zombie->IsInvincible()) zombie->ZbUnderAttack(kZero, 0, 0, kForcedKill, EnemyState::DamageType::Default);
    }
    for (const auto& soldier : Snapshot(DataTemp::dataTemp->soldierPool)) {
        if (!soldier->CheckEvacuated()) soldier->Damaged(kForcedKill);
    }
}

void Gate::WaveCompleteDelay() {
    // The wave may have ended during the second of delay, and must not be completed again.
    if (WaveManager::waveManagerScript->waveStarted) WaveManager::SendWaveComplete(WaveManager::kVictory);
}

void Gate::DestroyMe(bool demo) {
    Cancel<&Gate::CountDown>();
    Cancel<&Gate::EvacuationPointCheck>();
    ToAll<&Gate::RpcDestroyMsg>(demo);
    Object().Destroy(1s);
}

void Gate::RpcDestroyMsg(bool demo) {
    // Set first, and the pending creation is cancelled, so a gate removed within its first second
    // leaves no models behind.
    removed = true;
    Cancel<&Gate::CreatGateObject>();
    marker.Release();
    // Has to come before the loop, which clears the reference to the dynamite.
    if (dynamite && demo) ShowPooled(ObjectPool::Named("GrenadeBurst"), dynamite->Position());
    for (Ref<SceneObject>* pooled : {&model, &dynamite}) {
        // Clears each reference as it is used, so a second call cannot switch off a pooled object
        // that has since been given to someone else.
        if (const auto object = std::exchange(*pooled, nullptr)) object->SetActive(false);
    }
}

void Gate::RpcFallbackMsg() { ShowObjectiveNews(Line::FallBack); }

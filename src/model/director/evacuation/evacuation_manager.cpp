/*
 * Runs a chain of gates that fall one after another. The front of `gatesList` is the active gate
 * and the back the evacuation point; when one falls, the next is activated, the spawn point sets
 * off again and a barrier may be prepared where the gate stood. `DestroyAllGates` undoes all of
 * this, including the routines and timers still at work.
 */
#include "director/evacuation/evacuation_manager.h"

#include "director/ai_system.h"
#include "director/evacuation/gate.h"
#include "director/helicopter.h"
#include "director/rules/difficulty.h"
#include "director/spawner.h"
#include "engine/physics/physics.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"

namespace {

constexpr int kFirstGateSeconds = 60;
constexpr int kLaterGateSeconds = 120;
constexpr float kBarrierTriggerRange = 8;
constexpr auto kBarrierCheckPeriod = 0.1s;

}  // namespace

void EvacuationManager::OnWake() { singleton = this; }

int EvacuationManager::PresetGateCount() const {
    // One more than the places in the scene: three places give 4, a parent without places 1, and
    // no parent 0. `GetEvacuationPosition` therefore needs more than 1 before it may use the last
    // place.
    return gatesParent ? static_cast<int>(PlacesBelow(*gatesParent).size()) + 1 : 0;
}

Vector3 EvacuationManager::GetEvacuationPosition() const {
    return PresetGateCount() > 1 ? PlacesBelow(*gatesParent).back()->Position() : kZero;
}

void EvacuationManager::SetObstacles(bool on) {
    // Switches the direct children only; objects further down keep their own setting.
    for (const auto& obstacle : obstaclesParent->Children()) obstacle->SetActive(on);
    hasActived = on;
}

void EvacuationManager::CreatGates() {
    for (const auto& place : PlacesBelow(*gatesParent)) {
        gatesList.push_back(net::Spawn(gate, place->Position(), place->Rotation()).Get<Gate>());
    }
    if (!gatesList.empty()) {
        gatesList.front()->ActiveGate(kFirstGateSeconds);
        // A single gate is both the active one and the evacuation point.
        gatesList.back()->SetAsEvacuationPoint();
    }
    spawnerObj = Spawner::Place(spawner, startPoint->Position(), Spawner::kFromSpawnMenu);
}

void EvacuationManager::DestroyAllGates() {
    for (const auto& standing : std::exchange(gatesList, {})) standing->DestroyMe(false);
    // Clearing the reference also tells `SpawnerBossSync` to cancel itself on its next run.
    if (const auto point = std::exchange(spawnerObj, nullptr)) point->Object().Destroy();
    spawnerTotalDistance = 0;
    StopWalking();
    Stop<&EvacuationManager::MoveSpawner>();
    // A watch left running could still place a barrier after the gates are gone.
    Cancel<&EvacuationManager::SystemBarrierDetect>();
}

void EvacuationManager::DestroyTargetGate(Gate& fallen) {
    // The fallen gate is still in the list, so more than 1 means that another remains. Its
    // position is read before `DestroyMe`.
    if (MatchDifficulty() == 0 && gatesList.size() > 1) {
        SystemBarrier(fallen.Position(), fallen.Rotation());
    }
    fallen.DestroyMe(true);
    std::erase(gatesList, &fallen);
    if (gatesList.empty()) return;

    gatesList.front()->ActiveGate(kLaterGateSeconds);
    // Stopped first, so that a walk still under way from the previous gate does not run beside the
    // new one.
    Stop<&EvacuationManager::MoveSpawner>();
    Run<&EvacuationManager::MoveSpawner>();
    // Counted after the erase: with three gates, the helicopter is created when the second falls
    // and only the evacuation point is left.
    if (gatesList.size() == 1 && HelicopterAnimCtrl::singleton) HelicopterAnimCtrl::singleton->CreateHelicopter();
}

void EvacuationManager::SystemBarrier(Vector3 position, Quaternion rotation) {
    systemBarrierPos = position;
    systemBarrierRot = rotation;
    // There is one position and one watch, so a barrier that no zombie has triggered yet is given
    // up for the new one.
    Cancel<&EvacuationManager::SystemBarrierDetect>();
    Every<&EvacuationManager::SystemBarrierDetect>(kBarrierCheckPeriod, kBarrierCheckPeriod);
}

void EvacuationManager::SystemBarrierDetect() {
    const auto hub = NetworkPlayerCtrl::networkCtrl;
    // Keeps watching, ten times a second, until the hub exists and a zombie is within 8 of the
    // place; the barrier is then placed once.
    if (!hub || Physics::OverlapSphere(systemBarrierPos, kBarrierTriggerRange, MaskOf(Layer::kZombie)).empty()) return;
    hub->SystemPlaceObstacle(systemBarrierPos, systemBarrierRot);
    Cancel<&EvacuationManager::SystemBarrierDetect>();
}

void EvacuationManager::SpawnerBossSync() {
    if (spawnerObj) {
        spawnerObj->ShowBoss();
    } else {
        Cancel<&EvacuationManager::SpawnerBossSync>();
    }
}

/*
 * Carries the part of a unit's life that soldiers and zombies share, from joining the list of
 * existing units to falling as a ragdoll. Each frame of a living host copy goes to `HostFrame`,
 * while the other copies only watch for their death.
 */
#include "units/unit_body.h"

#include "director/wave_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "net/behaviour.h"
#include "units/ragdoll_controller.h"

namespace {

constexpr float kWorldHalfHeight = 100;
constexpr Seconds kCorpseTime = 5s, kCorpseTimeAtLowestGraphics = 3s;

}  // namespace

Seconds UnitBody::CorpseTime() {
    return DataBase::dataBaseScript->graphicsLevel > 0 ? kCorpseTime : kCorpseTimeAtLowestGraphics;
}

bool UnitBody::WaveRuns() { return WaveManager::waveManagerScript && WaveManager::waveManagerScript->waveStarted; }

bool UnitBody::UnitsAreFrozen() { return DataTemp::dataTemp->freezing; }

bool UnitBody::MatchHasEnded() { return DataTemp::dataTemp && DataTemp::dataTemp->hasEnded; }

bool UnitBody::Accepts(float damage) const {
    // A damage that is not a finite number would spoil the health for good.
    if (!net::IsServer() || !IsLive() || hp <= 0 || !std::isfinite(damage)) return false;
    return damage == kForcedKill || (!isInvincible && WaveRuns());
}

void UnitBody::OnEnable() { DataTemp::existUnits.Add(*this, &UnitBody::RemoveUnit); }

void UnitBody::OnDisable() {
    DataTemp::existUnits.RemoveAllOf(*this);
    // The body is pooled, so a timer left from one life could fire in the next.
    CancelAllTimers();
}

void UnitBody::OnFrame() {
    if (isDead) return;
    if (isServerCtrl) return HostFrame();
    // A copy also dies when its record is gone, even with health left, which is why the health is
    // then brought down to 0.
    if (unitSyncScript && hp > 0) return;
    haveInvokeDead = true;
    hp = std::min(hp, 0.0f);
    ClientDead();
}

void UnitBody::WalkTo(Vector3 destination) {
    // The host asks for a destination every frame; this spares the agent a new path each time.
    if (Approximately(destination, destinationTemp)) return;
    destinationTemp = destination;
    nav->SetDestination(destination);
}

bool UnitBody::IsAstray(Vector3 point, float parkingRadius) const {
    // The comparison is negated so that a height that is not a number counts as astray too.
    return !(std::abs(point.y) < kWorldHalfHeight) || Length(point) < parkingRadius ||
           (nav->Enabled() && !nav->IsOnMesh());
}

void UnitBody::Collapse() {
    for (const auto& decoration : specificityObj) decoration->SetActive(false);
    animator->SetEnabled(false);
    if (DataBase::dataBaseScript->gameServer) Park();
    // A parked body lies at the origin and gets no ragdoll.
    if (Position() != kZero) ragdollController->SetRagdoll(true);
}

void UnitBody::StandUp() {
    ragdollController->SetRagdoll(false);
    capsule->SetEnabled(true);
    animator->SetEnabled(true);
    Park();
}

// How a unit's record gets its body on each peer.

#include "combat/object_pool.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "units/body_pools.h"
#include "units/enemy_state.h"
#include "units/local_player.h"
#include "units/player_state.h"
#include "units/unit_sync.h"
#include "units/unit_sync_add.h"

namespace {

/// A client waits this long before each attempt to get a body.
constexpr Seconds kSoldierWait = 0.5s, kZombieWait = 0.2s;
constexpr Seconds kPerkDelay = 0.5s;
constexpr Seconds kFirstSlotReport = 0.1s, kSlotReportPeriod = 0.5s;
constexpr auto kFallbackSoldier = static_cast<std::uint8_t>(PlayerState::CharacterType::Ranger);

// An unknown key and a pool that hands out nothing look the same to the callers: both give an
// empty body.
Ref<SceneObject> TakeFrom(const Ref<ObjectPool>& pool) { return pool ? pool->GetObject() : nullptr; }

}  // namespace

// The host brings the body up at once, using the one already in `obj` if there is one. A client
// starts a routine instead, which keeps asking its own pool until it gets a body.
void UnitSync::OnStart() {
    const bool soldier = unitTypy == UnitTypy::Soldier;
    if (!IsServer()) {
        Run(soldier ? ClientCreatDelay() : ClientCreatZbDelay());
        return;
    }
    // All units may have been removed since the spawner activated the body.
    if (obj && obj->Get<UnitBody>()->isDead) return FirstDestory();
    if (soldier) {
        BringUpHostSoldier();
    } else {
        BringUpHostZombie();
    }
    // The host tries only once; without a body there is no rotation to send.
    if (!obj) return;
    unitRot = kNoRotation;
    ToAll<&UnitSync::RpcSendStartRotation>(startRotation);
}

bool UnitSync::IsOwnSoldier() const { return isPlayerObj && NetworkPlayerCtrl::IsOwnId(unitNetID); }

// Pooled bodies are used again, so what the last life left in these fields has to be overwritten,
// `haveInvokeDead` above all.
void UnitSync::Attach(UnitBody& body) {
    animator = body.animator;
    body.unitSyncScript = this;
    body.isServerCtrl = IsServer();
    body.haveInvokeDead = false;
    body.specificity = specificity;
}

void UnitSync::PrepareSoldier(PlayerState& soldier) const {
    soldier.selectGunTemp = selectedGun;
    soldier.secondaryTemp = secondaryGun;
    soldier.manualSpawn = manualSpawn;
    soldier.nav->SetEnabled(false);
    soldier.Object().SetPosition(startPos);
}

// The fields are filled in before `SetActive`, so that whatever wakes with the body finds its new
// owner and values. The callers run the bring-up only after this.
void UnitSync::AttachSoldier(PlayerState& soldier) {
    Attach(soldier);
    playerState = Object().Get<UnitSyncAdd>()->playerState = soldier;
    soldier.unitNetID = unitNetID;
    soldier.resistance = resistance;
    soldier.heroItem = heroItem;
    // The bring-up follows at once, so it runs before the perk factor is set.
    After<&UnitSync::SetPerkFactorDelay>(kPerkDelay);
    if (isPlayerObj) soldier.TurnToPlayerControl();
    // Only other players' soldiers ask for a name tag; the AI's and this peer's own do not.
    if (isPlayerObj && !IsOwnSoldier()) nameTagWanted.Raise();
    obj->SetActive(true);
    if (!IsOwnSoldier()) bodyTracked.Raise(obj, /*isHuman=*/true);
}

void UnitSync::AttachZombie(EnemyState& zombie) {
    Attach(zombie);
    enemyState = Object().Get<UnitSyncAdd>()->enemyState = zombie;
    zombie.reward = reward;
    zombie.strength = strength;
    // Only the host's copy walks by its agent.
    zombie.nav->SetEnabled(IsServer());
    zombie.rigid->SetKinematic(true);
    obj->SetRotation(startRotation);
    obj->SetActive(true);
    if (zombie.enemyType != EnemyState::EnemyType::Stealth) bodyTracked.Raise(obj, /*isHuman=*/false);
}

void UnitSync::BringUpHostSoldier() {
    if (obj) {
        obj->Get<PlayerState>()->nav->SetEnabled(true);
    } else {
        obj = TakeFrom(SoldierPool(specificity));
        // A number such as 9 lies beyond the seven pools, so the soldier comes from pool 1,
        // "Military". The same happens when its own pool has no body to give.
        if (!obj) obj = TakeFrom(SoldierPool(kFallbackSoldier));
        if (!obj) return;
        PrepareSoldier(*obj->Get<PlayerState>());
    }
    AttachSoldier(*obj->Get<PlayerState>());
    // Counted only once a body is there, so a failed attempt leaves the number as it was.
    if (!isPlayerObj) PlayerState::CountAISoldiers(+1);
    playerState->ReInvoke();
    Every<&UnitSync::SyncCurrentSelectGun>(kFirstSlotReport, kSlotReportPeriod);
}

void UnitSync::BringUpHostZombie() {
    if (!obj) {
        // With no body set beforehand, the host takes the first common model.
        obj = TakeFrom(ZombiePool(kZombieModels.front().mutantType));
        if (!obj) return;
        obj->SetPosition(startPos);
    }
    AttachZombie(*obj->Get<EnemyState>());
    enemyState->ReInvoke();
}

// There is no fallback here: the routine goes on asking for as long as its pool gives nothing. The
// wait comes first, so even a full pool is asked only after half a second.
Routine UnitSync::ClientCreatDelay() {
    while (!obj) {
        co_await Wait(kSoldierWait);
        obj = TakeFrom(SoldierPool(specificity));
    }
    PlayerState& soldier = *obj->Get<PlayerState>();
    PrepareSoldier(soldier);
    // Exactly one of the two is on: the controller for the soldier that this peer steers, the
    // capsule for all others.
    soldier.controller->SetEnabled(IsOwnSoldier());
    soldier.capsule->SetEnabled(!IsOwnSoldier());
    AttachSoldier(soldier);
    soldier.ClientReInvoke();
    // Set last, so that the controls find a soldier that is already brought up.
    if (IsOwnSoldier()) LocalPlayer::soldier = obj;
}

Routine UnitSync::ClientCreatZbDelay() {
    while (!obj) {
        co_await Wait(kZombieWait);
        obj = TakeFrom(ZombiePool(*mutantType));
    }
    // No `ReInvoke` follows, as that bring-up is the host's.
    AttachZombie(*obj->Get<EnemyState>());
}

void UnitSync::SetPerkFactorDelay() {
    if (playerState) playerState->perkFactor = perkFactor;
}

// Sent every half second, whether or not the slot has changed.
void UnitSync::SyncCurrentSelectGun() { ToAll<&UnitSync::RpcSyncCurrentSelectGun>(currentGun); }

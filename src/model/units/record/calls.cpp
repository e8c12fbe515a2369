// A unit record's spawn data, and the bodies of its remote calls.

#include "match/data_base.h"
#include "match/hub/network_player_ctrl.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

// The most resistance that spawn data may bring unless allowChangeRules is on.
constexpr float kMostResistance = 0.5f;
constexpr Seconds kHandOverRetry = 0.2s;

}  // namespace

UnitSync::UnitSync(UnitTypy unitTypy) : unitTypy(unitTypy) {
    net::DeclareCalls<&UnitSync::RpcSendSpecificityInfo, &UnitSync::RpcSendHeroItemInfo>();
}

// A value outside the range becomes 0 and is not clamped to the limit: 0.4 is kept, while 0.8 is
// stored as 0.8 under allowChangeRules and as 0 otherwise. NaN fails both comparisons and
// isfinite, so it ends as 0 under either setting, as infinity does.
void UnitSync::SendSpawnData(float spawnResistance) {
    const bool fair = spawnResistance >= 0 && spawnResistance <= kMostResistance;
    resistance =
        fair || (DataBase::dataBaseScript->allowChangeRules && std::isfinite(spawnResistance)) ? spawnResistance : 0;
}

void UnitSync::SendZbSpawnData(int killReward, int zombieStrength, Quaternion rotation) {
    reward = killReward;
    strength = zombieStrength;
    startRotation = rotation;
}

// A level out of range counts as none, not as the nearest valid one.
void UnitSync::RpcSetPerkFactor(int level) {
    perkFactor = level >= 0 && level <= PlayerState::kHighestPerk ? level : 0;
}

void UnitSync::RpcServerSendHitMsg(const std::string& hitTag, Vector3 hitPos, Vector3 hitNor, std::uint8_t bullet,
                                   std::uint8_t roundType) {
    // The host has drawn the hit while resolving it.
    if (!IsServer() && playerState) playerState->ClientReciveHitMessage(hitTag, hitPos, hitNor, bullet, roundType);
}

// The slot is unsigned, so the upper bound alone rejects every bad index.
void UnitSync::RpcSyncCurrentSelectGun(std::uint8_t slot) {
    if (!playerState || slot > PlayerState::kSecondary) return;
    playerState->currentGun = slot;
    playerState->SwitchWeapon(slot);
}

void UnitSync::RpcReplaceWeapon(const std::string& replaceTarget) {
    if (playerState) playerState->ReplaceWeapon(replaceTarget);
}

void UnitSync::RpcSendCatchingEnemyPos(Vector3 zombiePos, Vector3 holdPos) {
    if (!playerState) return;
    playerState->catchingEnemyPos1 = zombiePos;
    playerState->catchingEnemyPos2 = holdPos;
}

void UnitSync::RpcCreatBloodEffect() {
    if (playerState) playerState->CreatBloodEffect();
}

void UnitSync::RpcHealEffect() {
    if (playerState) playerState->HealEffect();
}

void UnitSync::RpcServerSyncForce(const std::string& ragDollName, Vector3 source) {
    if (enemyState) enemyState->GetRagdollPart(ragDollName, source);
}

void UnitSync::RpcServerSyncGrenadeForce(Vector3 source) {
    if (enemyState) enemyState->AddGrenadeForce(source);
}

void UnitSync::RpcZbHeadShotMsg() {
    if (enemyState) enemyState->DisableHeadPart();
}

void UnitSync::RpcLightUpZombie(std::uint32_t lightUpId) {
    if (enemyState) enemyState->LightUp(lightUpId);
}

// Only the peer whose own id is named starts the wait; on the others the call does nothing.
void UnitSync::RpcStartPlayerControl(std::uint32_t controllerId) {
    if (NetworkPlayerCtrl::IsOwnId(controllerId)) Run<&UnitSync::StartPlayerControl>();
}

// The call can arrive before this peer has given the record its enemyState, so it looks again
// every 0.2 seconds.
Routine UnitSync::StartPlayerControl() {
    while (!enemyState) co_await Wait(kHandOverRetry);
    // The zombie may have died during the wait, and a dead one is not handed over.
    if (!IsUnitDead()) zombieHandedOver.Raise(obj);
}

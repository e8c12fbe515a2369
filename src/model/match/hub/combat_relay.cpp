/*
 * Carries out a remote player's fighting commands on the soldier that the host holds for that
 * player. A command first asks LiveSoldier for a living body and checks the client's arguments,
 * then acts on the gun, the body or the soldier's record, and is dropped without an answer when a
 * check fails. Grenades also pass a cool-down that is counted down once a second in grenadeCdTime.
 * Hit markers go the other way, from the host to the one player concerned.
 */
#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/object_sync.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "match/hub/plausible.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

using Hub = NetworkPlayerCtrl;

namespace {

constexpr int kGrenadeCoolDownSeconds = 115;
constexpr int kHeroGrenadeCoolDownSeconds = 55;
/// A stand offers itself within 1 m, but its prompt stays up for some steps more.
constexpr float kStandReach = 5;

std::optional<ProjectileType> GrenadeNamed(const std::string& name) {
    if (name == "Frag") return ProjectileType::Grenade;
    if (name == "Incendiary") return ProjectileType::Incendiary;
    if (name == "Molotov") return ProjectileType::Molotov;
    return std::nullopt;
}

}  // namespace

// Empty when there is no record, when the record is dead, or when its body is gone or has no hp
// left. Callers must test the result before they use it.
Ref<PlayerState> NetworkPlayerCtrl::LiveSoldier() const {
    if (!unitSyncScript || unitSyncScript->IsUnitDead()) return {};
    const Ref<PlayerState> soldier = unitSyncScript->playerState;
    return soldier && soldier->hp > 0 ? soldier : nullptr;
}

void NetworkPlayerCtrl::CmdClientPlayerFire(Vector3 cameraPos1, Vector3 cameraPos2, float shakeValue,
                                            std::uint8_t roundType, std::uint32_t clientHitNetId,
                                            Vector3 clientHitLocalPoint) {
    const auto soldier = LiveSoldier();
    if (!soldier || !soldier->gunScript || !ArePlausible(cameraPos1, cameraPos2, shakeValue, clientHitLocalPoint))
        return;
    soldier->gunScript->FireForClient({.cameraSimPos1 = cameraPos1,
                                       .cameraSimPos2 = cameraPos2,
                                       .clientShakeValue = shakeValue,
                                       .roundType = roundType,
                                       .clientHitNetIdOnServer = clientHitNetId,
                                       .hitLocalPoint = clientHitLocalPoint});
}

void NetworkPlayerCtrl::CmdClientPlayerMelee() {
    if (const auto soldier = LiveSoldier()) soldier->StartMelee();
}

void NetworkPlayerCtrl::CmdClientPlayerReload() {
    const auto soldier = LiveSoldier();
    if (soldier && soldier->gunScript) soldier->gunScript->ClientPlayerReloadCheck();
}

void NetworkPlayerCtrl::CmdPlayerSwitchWeapon(std::uint8_t weaponType) {
    // The type is unsigned, so the upper bound is the only one needed.
    if (!LiveSoldier() || weaponType > PlayerState::kSecondary) return;
    // The host's record is set before the others are told, so that both hold the same gun.
    unitSyncScript->currentGun = weaponType;
    unitSyncScript->ToAll<&UnitSync::RpcSyncCurrentSelectGun>(weaponType);
}

void NetworkPlayerCtrl::CmdReplaceWeapon(const std::string& replaceTarget) {
    const auto soldier = LiveSoldier();
    if (DataBase::dataBaseScript->gameServer || !soldier || !soldier->gunStandard) return;
    GunStandard& stand = *soldier->gunStandard;
    // The name must match the stand that the soldier is at now, so a late command that names an
    // earlier stand takes nothing.
    if (stand.GetDestroying() || *stand.weaponName != replaceTarget ||
        Distance(stand.Position(), soldier->Position()) > kStandReach) {
        return;
    }
    // Taken at once, or a second command in this frame would take it again.
    stand.DestroyThis();
    unitSyncScript->ToAll<&UnitSync::RpcReplaceWeapon>(replaceTarget);
}

void NetworkPlayerCtrl::CmdClientThrowGrenade(Vector3 startPos, Vector3 startRot, Vector3 cameraPos,
                                              Quaternion cameraRot, const std::string& grenadeType,
                                              std::uint32_t unitNetID) {
    // Zero means ready. The id is only compared with this hub's own; ThrowGrenade uses NetId() for
    // the thrower.
    if (grenadeCdTime != 0 || unitNetID != NetId() || !LiveSoldier() ||
        !ArePlausible(startPos, startRot, cameraPos, cameraRot)) {
        return;
    }
    // The plausibility check lets lengths near 1 through, such as 1.2 with its square of 1.44, so
    // the rotation is brought to exactly 1 here.
    ThrowGrenade({.startPos = startPos,
                  .startRot = startRot,
                  .cameraPos = cameraPos,
                  .cameraRot = Normalized(cameraRot),
                  .grenadeType = grenadeType});
    // Set whether or not the type was known, so a command with an unknown type uses up the
    // cool-down too.
    grenadeCdTime = isHero ? kHeroGrenadeCoolDownSeconds : kGrenadeCoolDownSeconds;
    // Two tickers at once would count down twice as fast, so any earlier one is stopped first.
    Cancel<&Hub::StartGrenadeCD>();
    Every<&Hub::StartGrenadeCD>(1s, 1s);
}

void NetworkPlayerCtrl::StartGrenadeCD() {
    // One tick of the cool-down. From 115 it takes 115 ticks to reach zero, where the ticker stops
    // itself; a further tick would make the count negative, and the test for zero would then
    // refuse every throw.
    if (--grenadeCdTime == 0) Cancel<&Hub::StartGrenadeCD>();
}

void NetworkPlayerCtrl::ThrowGrenade(const GrenadeThrow& grenade) {
    const auto type = GrenadeNamed(grenade.grenadeType);
    // The type decides which projectile is launched, so an unknown one has to end here, before
    // anything is spawned.
    if (!type) return;
    ObjectSync& carrier = ObjectSync::Launch(grenadeSync, *type, grenade.startPos);
    carrier.startRot = grenade.startRot;
    carrier.unitNetID = NetId();
    carrier.cameraPos = grenade.cameraPos;
    carrier.cameraRot = grenade.cameraRot;
}

void NetworkPlayerCtrl::SendHitMarkerMessage(std::uint32_t netId) {
    ToOne<&Hub::TargetHitMarkMessage>(DataTemp::dataTemp->GetPlayerConnection(netId));
}

void NetworkPlayerCtrl::TargetHitMarkMessage() { HubNews::hitConfirmed.Raise(); }

/*
 * Runs a squad of soldiers on the server and shows its captain's health bar on server and clients
 * alike. BuildingMessage has to come before OnStart, which creates the soldiers and starts GroupAI
 * at a pace set by the controller. GroupAI chooses targetPos; OnFrame passes it to the soldiers
 * and publishes positions, until the last soldier is dead and the squad ends.
 */
#include "director/squads/group_data.h"

#include "director/ai_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture.h"
#include "match/data_temp.h"
#include "net/easing.h"
#include "player/game_end.h"
#include "units/player_state.h"

namespace {

constexpr net::Easing kFollow{.jumpBeyond = 3, .rate = 5};
/// By `GroupData::Controller`.
constexpr Seconds kSteeringPeriods[] = {30s, 1s, 15s};

// Measures from the last published value, so slow drift still gets through: with a threshold of
// 0.5, two steps of 0.3 the same way publish at the second.
void PublishIfMoved(net::Synced<Vector3>& field, Vector3 position, float threshold) {
    if (Distance(*field, position) > threshold) field = position;
}

}  // namespace

void GroupData::BuildingMessage(const std::vector<int>& build, std::uint8_t steering, float resistance,
                                std::uint8_t specificity, const std::string& secondaryTemp) {
    orders = {.buildings = build, .resistance = resistance, .specificity = specificity, .secondaryTemp = secondaryTemp};
    controller = steering;
}

void GroupData::RpcSetNetID(std::uint32_t netID) { unitNetID = netID; }

void GroupData::RpcChangeName(std::uint32_t selfId) { Object().name = fmt::format("Group {}", selfId); }

void GroupData::RpcSendWeaponName(std::string weapon) { weaponName = std::move(weapon); }

void GroupData::OnStart() {
    if (!IsServer()) return;
    Every<&GroupData::CaptainCheck>(0.1s, 0.5s);
    Object().SetParent(Scene::Find("/Player/Groups"));
    RpcChangeName(NetId());
    ToAll<&GroupData::RpcChangeName>(NetId());

    for (int i = 0; i < buildAmount; ++i) {
        if (const auto soldier = orders.CreateSoldier(unitSync, Position())) playerStateGroup.push_back(soldier);
    }
    targetPos = Position();
    // An empty squad needs no steering; OnFrame destroys it.
    if (playerStateGroup.empty()) return;
    firstSoldier = playerStateGroup.front();
    weaponName = firstSoldier->selectGunTemp;
    ToAll<&GroupData::RpcSendWeaponName>(weaponName);
    TurnOnGroupAI();
}

void GroupData::TurnOnGroupAI() {
    // A controller beyond the table gets no timer, so GroupAI never moves that squad's target.
    if (controller < std::size(kSteeringPeriods)) Every<&GroupData::GroupAI>(1s, kSteeringPeriods[controller]);
}

void GroupData::GroupAI() {
    if (controller == kWander) targetPos = AISystem::aiSystemSript->aiWayPoint->RandomPosition();
    // Larger squads only take the shared target; what follows steers a lone soldier.
    if (playerStateGroup.size() != 1) return;
    PlayerState& soldier = *playerStateGroup.front();
    if (controller == kFollowOwner) {
        targetPos = escort.FollowStateMove(soldier, DataTemp::dataTemp->GetPlayerCameraPos(unitNetID));
    } else {
        soldier.groupAIEnabled = true;
    }
}

void GroupData::OnFrame() {
    if (!IsServer() || willDestroy) return;
    std::erase_if(playerStateGroup, [](const auto& soldier) { return !soldier || soldier->hp <= 0; });
    gCount = static_cast<int>(playerStateGroup.size());
    if (playerStateGroup.empty()) {
        // The object lasts another 0.5 s after the message to clients; the flag keeps later frames
        // from sending it again.
        willDestroy = true;
        ToAll<&GroupData::RpcClientGroupDataDestroy>();
        Object().Destroy(0.5s);
        return;
    }
    for (const auto& soldier : playerStateGroup) soldier->groupPos = targetPos;
    PublishPositions();
}

void GroupData::PublishPositions() {
    // Needs a soldier in the group, since the minimum of an empty range is undefined; OnFrame has
    // returned before this if there is none.
    const auto nearest = std::ranges::min(
        playerStateGroup, {}, [this](const auto& soldier) { return Distance(soldier->Position(), targetPos); });
    PublishIfMoved(uiPos, nearest->Position(), 0.1f);
    PublishIfMoved(tarUiPos, targetPos, 0.5f);
    PublishIfMoved(detailUnitPos, playerStateGroup.front()->Position(), 0.5f);
}

void GroupData::CaptainCheck() {
    // Asked every half second, so a rank given after OnStart is noticed too.
    if (firstSoldier && firstSoldier->isCaptain) hasCaptain = true;
}

void GroupData::OnLateFrame() {
    if (!hasCaptain) return;
    // Once the captain has died, its body may be another soldier's.
    if (IsServer() && captainHp > 0) {
        captainUIPos = firstSoldier->shootRayOrigin->Position();
        captainHp = firstSoldier->hp;
    }
    if (!healthBar) healthBar.Take("CaptainUI", "/Player/Canvas/CaptainUI");
    if (!healthBar) return;
    // The server knows the place itself; clients ease towards the one they receive.
    captainUIPosLerp = IsServer() ? *captainUIPos : kFollow(captainUIPosLerp, captainUIPos);
    healthBar.Show(captainUIPosLerp, !GameEnd::endScript->isEnded);
    // A captain with 100 hp or more shows a full bar.
    healthBar.Part<Picture>("HP")->fillAmount = Clamp01(captainHp / 100);
}

// The bar is not part of the squad's object, so it has to be given back here.
void GroupData::OnDestroy() { healthBar.Release(); }

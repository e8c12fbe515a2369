/*
 * On the host, brings a placed squad to life, steers it and ends it once its last soldier is gone.
 * Timers merely move `targetPos`; `OnFrame` hands that place to the soldiers and publishes where
 * they are. The count and the orders must be set before `OnStart`, which creates the soldiers from
 * them.
 */
#include "director/squads/group_data.h"

#include "director/ai_system.h"
#include "engine/scene/scene.h"
#include "match/data_temp.h"
#include "units/player_state.h"

namespace {

constexpr auto kFirstCaptainCheck = 0.1s, kCaptainCheckPeriod = 0.5s;
constexpr auto kLingerTime = 0.5s;
/// How far a place must have moved to be sent again.
constexpr float kFineStep = 0.1f, kCoarseStep = 0.5f;
constexpr auto kFirstSteering = 1s;
/// By `GroupData::Controller`.
constexpr Seconds kSteeringPeriods[] = {30s, 1s, 15s};

// Compares with the last published value, not with last frame's, so slow drift adds up: at a
// threshold of 0.1, steps of 0.04 are sent on the third, at 0.12.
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
    Every<&GroupData::CaptainCheck>(kFirstCaptainCheck, kCaptainCheckPeriod);
    Object().SetParent(Scene::Find("/Player/Groups"));
    RpcChangeName(NetId());
    ToAll<&GroupData::RpcChangeName>(NetId());

    for (int i = 0; i < buildAmount; ++i) {
        // An empty result means that the pool had no body, so the squad can be smaller than
        // `buildAmount`.
        if (const auto soldier = orders.CreateSoldier(unitSync, Position())) playerStateGroup.push_back(soldier);
    }
    targetPos = Position();
    // No steering is set up for an empty squad; the next `OnFrame` finds the group empty and
    // destroys it.
    if (playerStateGroup.empty()) return;
    firstSoldier = playerStateGroup.front();
    weaponName = firstSoldier->selectGunTemp;
    ToAll<&GroupData::RpcSendWeaponName>(weaponName);
    TurnOnGroupAI();
}

void GroupData::TurnOnGroupAI() {
    // A value past the table, such as 3, gets no timer, and the squad stays with the spawn
    // position as its target.
    if (controller < std::size(kSteeringPeriods))
        Every<&GroupData::GroupAI>(kFirstSteering, kSteeringPeriods[controller]);
    if (controller == kFollowOwner) Every<&GroupData::GiveWay>(kFirstSteering, Escort::kGiveWayPeriod);
}

void GroupData::GroupAI() {
    if (controller == kWander) targetPos = AISystem::WayPoints().RandomPosition();
    // What follows is for a lone soldier, because `escort` keeps the state of one. A larger
    // following squad keeps its target until one soldier is left.
    if (playerStateGroup.size() != 1) return;
    PlayerState& soldier = *playerStateGroup.front();
    if (controller == kFollowOwner) {
        // While the soldier gives way, this returns the spot it gives way to, so the slower timer
        // does not undo what `GiveWay` set.
        targetPos = escort.FollowStateMove(soldier, DataTemp::dataTemp->GetPlayerCameraPos(unitNetID));
    } else {
        soldier.groupAIEnabled = true;
    }
}

void GroupData::GiveWay() {
    if (playerStateGroup.size() != 1) return;
    if (const auto spot = escort.GiveWay(*playerStateGroup.front())) targetPos = *spot;
}

void GroupData::OnFrame() {
    if (!IsServer() || willDestroy) return;
    std::erase_if(playerStateGroup, [](const auto& soldier) { return !soldier || soldier->hp <= 0; });
    gCount = static_cast<int>(playerStateGroup.size());
    if (playerStateGroup.empty()) {
        willDestroy = true;
        // `willDestroy` keeps this from being repeated in the frames of the linger time, when the
        // group is still empty.
        ToAll<&GroupData::RpcClientGroupDataDestroy>();
        Object().Destroy(kLingerTime);
        return;
    }
    for (const auto& soldier : playerStateGroup) soldier->groupPos = targetPos;
    PublishPositions();
}

void GroupData::PublishPositions() {
    // Needs a group that is not empty, which `OnFrame` has made sure of.
    const auto nearest = std::ranges::min(
        playerStateGroup, {}, [this](const auto& soldier) { return Distance(soldier->Position(), targetPos); });
    PublishIfMoved(uiPos, nearest->Position(), kFineStep);
    PublishIfMoved(tarUiPos, targetPos, kCoarseStep);
    PublishIfMoved(detailUnitPos, playerStateGroup.front()->Position(), kCoarseStep);
}

void GroupData::CaptainCheck() {
    if (firstSoldier && firstSoldier->isCaptain) hasCaptain = true;
}

void GroupData::OnLateFrame() {
    if (!hasCaptain) return;
    // Once the captain has died, its body may be another soldier's.
    if (IsServer() && captainHp > 0) {
        captainUIPos = firstSoldier->shootRayOrigin->Position();
        // Writing 0 or less here stops the copying for good, so the fields keep the captain's last
        // place.
        captainHp = firstSoldier->hp;
    }
}

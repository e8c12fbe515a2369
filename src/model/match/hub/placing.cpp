/*
 * Places squads and obstacles on the host and lets a remote player steer the squads it owns.
 * Placing goes through limits first: the units still to come, kept in the director's two totals,
 * and the number of living units on the map. A refusal is sent to all peers with the id of this
 * hub's player, and the receiving side raises the news only where that id is its own. Commands on
 * a squad look it up by name and owner, which relies on the id that CreatGroup stores in it.
 */
#include "combat/obstacle_sync.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/rules/rules_menu.h"
#include "director/squads/ai_group.h"
#include "director/squads/group_data.h"
#include "engine/scene/scene.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "match/hub/plausible.h"
#include "units/player_state.h"

using Hub = NetworkPlayerCtrl;

namespace {

constexpr auto kMvpObstacleCoolDown = 115s;

// Asks for room for one more unit, not for a whole squad: with a maximum of 40, 39 living units
// pass and 40 do not.
bool HasRoomForUnits() { return DataTemp::dataTemp->LivingUnits() < RulesMenu::singleton->maxUnitsAmount; }

}  // namespace

// Squads

bool NetworkPlayerCtrl::MayPlace(int stillToCome, bool isHuman) {
    // The empty pool is tested first, so a player hears one reason at most, even when the map is
    // full as well.
    if (stillToCome <= 0) {
        ToAll<&Hub::RpcNoMoreUnitMsg>(NetId(), isHuman);
        return false;
    }
    if (!HasRoomForUnits()) {
        ToAll<&Hub::RpcUnitsReachedMaxMsg>(NetId());
        return false;
    }
    return true;
}

void NetworkPlayerCtrl::CreatGroup(const SoldierSquadOrder& order) {
    if (!MayPlace(AISystem::Director().huTotalAmount, /*isHuman=*/true)) return;
    GroupData& squad = *net::Spawn(spawnGroup, order.targetPos).Get<GroupData>();
    squad.BuildingMessage(order.buildings, order.behaviour, order.resistance, order.specificity, order.secondaryTemp);
    squad.BuildAmount(order.buildAmount);
    // OwnSquad finds the squad by this id; without it the owner's move and AI commands would have
    // no effect.
    squad.unitNetID = NetId();
    squad.ToAll<&GroupData::RpcSetNetID>(NetId());
    // MayPlace has found the total above zero, so this step cannot take it below zero.
    --AISystem::Director().huTotalAmount;
}

void NetworkPlayerCtrl::AICreatGroup(const SoldierSquadOrder& order) {
    // Unlike the other two squad methods, this one neither reads nor lowers a total, and it sends
    // no refusal.
    if (!HasRoomForUnits()) return;
    AIGroup& squad = *net::Spawn(spawnAIGroup, order.targetPos).Get<AIGroup>();
    squad.BuildingMessage(order.buildings, order.resistance, order.specificity, order.secondaryTemp, order.behaviour);
    squad.BuildAmount(order.buildAmount);
    squad.isSoldier = true;
}

void NetworkPlayerCtrl::AICreatZbGroup(const ZombieSquadOrder& order) {
    if (!MayPlace(AISystem::Director().zbTotalAmount, /*isHuman=*/false)) return;
    AIGroup& squad = *net::Spawn(spawnAIGroup, order.targetPos).Get<AIGroup>();
    squad.BuildAmount(order.buildAmount);
    squad.isSoldier = false;
    squad.SendZbSpawnData(order);
    --AISystem::Director().zbTotalAmount;
}

void NetworkPlayerCtrl::PlayerSpawnSoldierRequest() {
    // Only an answer: nothing is spawned or taken off the total here, and the limit on living
    // units is not consulted.
    const bool allow = AISystem::Director().huTotalAmount > 0 && !DataTemp::dataTemp->replacingController;
    ToAll<&Hub::RpcPlayerSpawnSoldierRequestCallback>(allow, NetId());
}

void NetworkPlayerCtrl::RpcPlayerSpawnSoldierRequestCallback(bool allow, std::uint32_t instanceId) {
    if (IsOwnId(instanceId)) HubNews::soldierSpawnAnswered.Raise(allow);
}

void NetworkPlayerCtrl::RpcUnitsReachedMaxMsg(std::uint32_t instanceId) {
    if (IsOwnId(instanceId)) HubNews::unitsAtMax.Raise();
}

void NetworkPlayerCtrl::RpcNoMoreUnitMsg(std::uint32_t instanceId, bool isHuman) {
    if (IsOwnId(instanceId)) HubNews::noMoreUnits.Raise(isHuman);
}

Ref<GroupData> NetworkPlayerCtrl::OwnSquad(const std::string& groupName) const {
    // The name comes from a client, so it is compared and never followed as a path.
    for (const auto& child : Scene::Find("/Player/Groups")->Children()) {
        const auto squad = child->Get<GroupData>();
        // Names alone do not decide. A squad of the same name that belongs to another player is
        // passed over, and the search goes on.
        if (squad && child->name == groupName && squad->unitNetID == NetId()) return squad;
    }
    return {};
}

void NetworkPlayerCtrl::CmdMoveGroup(const std::string& groupName, Vector3 groupTargetPos) {
    const auto squad = OwnSquad(groupName);
    if (squad && IsPlausible(groupTargetPos)) squad->targetPos = groupTargetPos;
}

void NetworkPlayerCtrl::CmdClientChangeGroupAI(const std::string& groupName, bool isOn) {
    const auto squad = OwnSquad(groupName);
    if (!squad) return;
    // Sets the soldiers that are in the squad at this moment, then the squad's own flag.
    for (const auto& soldier : squad->playerStateGroup) soldier->groupAIEnabled = isOn;
    squad->groupAI = isOn;
}

// Obstacles

void NetworkPlayerCtrl::SystemPlaceObstacle(Vector3 pos, Quaternion rot) {
    ObstacleSync::Place(obstacleSync, ObstacleSync::kSystemBarrier, pos, rot);
}

void NetworkPlayerCtrl::CmdMvpPlaceObstacle(std::uint32_t /*id*/, Vector3 pos, Quaternion rot) {
    // The sender's id is ignored; the MVP flag and the living soldier are those of this hub.
    if (obstacleCD || !isMVP || !HasLiveSoldier() || !ArePlausible(pos, rot)) return;
    ObstacleSync::Place(obstacleSync, ObstacleSync::kMvpTurret, pos, Normalized(rot));
    obstacleCD = true;
    After<&Hub::MvpObstacleCD>(kMvpObstacleCoolDown);
}

void NetworkPlayerCtrl::ResetMvpObstacleCD() {
    obstacleCD = false;
    // A timer left running would cut the next cool-down short: placed at 0 s, reset at 100 s and
    // placed again at 101 s, the obstacle would be free again at 115 s, after 14 s.
    Cancel<&Hub::MvpObstacleCD>();
}

/*
 * Runs a squad of soldiers or zombies on the server. OnStart creates the units from what
 * BuildingMessage stored, so that call has to come first, and then starts the timers. Patrol,
 * Attack, HuDeployPosDetect and FollowPlayer merely choose targetPos; GroupMove hands it to the
 * units once a second. OnFrame drops units whose bodies have gone inactive and destroys the squad
 * when none is left.
 */
#include "director/squads/ai_group.h"

#include "combat/object_pool.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "units/body_pools.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

constexpr float kMostZombieHealth = 1'000'000;

AIMain& Director() { return *AISystem::aiSystemSript->aiMain; }

Vector3 RandomWayPoint() { return AISystem::aiSystemSript->aiWayPoint->RandomPosition(); }

}  // namespace

void AIGroup::BuildingMessage(const std::vector<int>& build, float resistance, std::uint8_t kind,
                              const std::string& secondaryTemp, std::uint8_t behaviour) {
    orders = {.buildings = build, .resistance = resistance, .specificity = kind, .secondaryTemp = secondaryTemp};
    specificity = kind;
    aiBehaviour = behaviour;
}

void AIGroup::OnStart() {
    if (!IsServer()) return;
    for (int i = 0; i < buildAmount; ++i) {
        // Either creator may yield nothing, and such a unit is left out; a squad that gets none at
        // all is destroyed by OnFrame.
        const Ref<UnitBody> unit =
            isSoldier ? Ref<UnitBody>(orders.CreateSoldier(unitSync, Position())) : CreateZombie();
        if (unit) group.push_back(unit);
    }
    targetPos = Position();
    // Drawn once, so that the whole squad keeps to one post.
    if (isSoldier) huDeployPosIndex = Random::Range(0, static_cast<int>(Director().huDeployPos.size()));

    Every<&AIGroup::SendZombieType>(1s, 1s);
    if (aiBehaviour == kPatrol) {
        Every<&AIGroup::Patrol>(0.1s, 15s);
        Every<&AIGroup::HuDeployPosDetect>(0.1s, 1s);
    } else if (aiBehaviour == kFollowPlayer) {
        Every<&AIGroup::FollowPlayer>(0.1s, 1s);
    }
    Every<&AIGroup::GroupMove>(0.1s, 1s);
}

Ref<UnitBody> AIGroup::CreateZombie() {
    const std::string mutantType(ChooseMutantType(specificity));
    // Taken before the network unit is spawned, so a pool with no body to give leaves nothing
    // behind on the peers.
    const auto body = ZombiePool(mutantType)->GetObject();
    if (!body) return {};
    // With difficulty 1 and wavesVictory 3 this is 4: a zombieHP of 100 becomes 400. Strength and
    // damage grow alike, speed does not.
    const float growth =
        RulesMenu::singleton->difficulty * static_cast<float>(WaveManager::waveManagerScript->wavesVictory) + 1;

    UnitSync& unit = *net::Spawn(zombieSync).Get<UnitSync>();
    unit.startPos = Position();
    unit.ToAll<&UnitSync::RpcSetStartPos>(Position());
    unit.SendSpecificityInfo(specificity);
    unit.SendZbSpawnData(reward, TruncateToInt(static_cast<float>(strength) * growth), startRotation);
    unit.mutantType = mutantType;

    const auto zombie = body->Get<EnemyState>();
    zombie->nav->SetEnabled(false);  // Until the record starts.
    body->SetPosition(Position());
    zombie->hpDefault = std::clamp(growth * static_cast<float>(zombieHP), 1.f, kMostZombieHealth);
    zombie->damage = growth * static_cast<float>(zombieDamage);
    zombie->speedDefault = static_cast<float>(zombieSpeed);
    body->SetActive(true);
    unit.obj = body;

    const auto hub = DataTemp::dataTemp->GetNetworkPlayerCtrl(playerNetId);
    // Without the player's hub the zombie is created all the same, only with no driver.
    if (aggression == kPlayerControlled && hub) {
        zombie->EnablePlayerControl(playerNetId, hub->Object());
        unit.ToAll<&UnitSync::RpcStartPlayerControl>(playerNetId);
    }
    return zombie;
}

void AIGroup::OnFrame() {
    if (!IsServer()) return;
    // A body that is back in its pool may live again, for another squad, before `GroupMove` has seen it dead.
    std::erase_if(group, [](const auto& unit) { return !unit || !unit->Object().IsActive(); });
    if (group.empty()) Object().Destroy();
}

void AIGroup::SendZombieType() { ToAll<&AIGroup::RpcSendZombieType>(isSoldier); }

// A squad that chose index 4 takes index 2 once the list holds three.
Vector3 AIGroup::DeployPosition() const {
    // A round reset may have shortened the list since the squad chose.
    const auto& positions = Director().huDeployPos;
    return positions[std::min(huDeployPosIndex, positions.size() - 1)];
}

void AIGroup::Patrol() {
    if (isSoldier) {
        targetPos = DeployPosition();
    } else if (aggression >= kAttack ||
               (aggression == kAttackAtTimes && (Director().zbAttack || Random::Range(0, 4) == 3))) {
        // Patrol returns every 15 s; without the cancel, each turn could add another Attack timer.
        Cancel<&AIGroup::Attack>();
        Every<&AIGroup::Attack>(0.1s, 1s);
    } else {
        targetPos = RandomWayPoint();
    }
}

// Follows the director's target while there is one. Otherwise it sends the squad to a random way
// point and stops its own timer, until Patrol starts it again.
void AIGroup::Attack() {
    if (Director().haveTarget) {
        targetPos = Director().zbAttackPos;
    } else {
        targetPos = RandomWayPoint();
        Cancel<&AIGroup::Attack>();
    }
}

// Rereads the post each second, so soldiers follow a changed deployment list without waiting for
// the 15 s patrol.
void AIGroup::HuDeployPosDetect() {
    if (isSoldier) targetPos = DeployPosition();
}

// Works only for a soldier alone in its squad. On a game server with three cameras it follows
// index 1, elsewhere index 0.
void AIGroup::FollowPlayer() {
    const auto& cameras = DataTemp::dataTemp->playerPos;
    if (!isSoldier || group.size() != 1 || cameras.empty()) return;
    // A game server's own player is nobody.
    const std::size_t leader = DataBase::dataBaseScript->gameServer && cameras.size() > 1 ? 1 : 0;
    targetPos = escort.FollowStateMove(*group.front()->Object().Get<PlayerState>(), cameras[leader]);
}

void AIGroup::GroupMove() {
    for (const auto& unit : group) unit->groupPos = targetPos;
    std::erase_if(group, [](const auto& unit) { return unit->hp <= 0; });
}

/*
 * Creates a squad's units on the host and steers them until none is left. `OnStart` builds the
 * bodies from the stored soldier or zombie order, then starts timers that suit the squad's
 * behaviour. Those timers mostly just choose `targetPos`; `GroupMove` passes it on to the units
 * once a second. `OnFrame` drops bodies that are gone and destroys the squad when its list is
 * empty.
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

// Upper limit for a zombie's health after growth.
constexpr float kMostZombieHealth = 1'000'000;
constexpr Seconds kFirstOrder = 0.1s, kOrderPeriod = 1s, kPatrolPeriod = 15s;
constexpr auto kTypeNewsPeriod = 1s;

Vector3 RandomWayPoint() { return AISystem::WayPoints().RandomPosition(); }

bool DecidesToAttack(int aggression) {
    constexpr int kOneIn = 4;
    // Any setting but `kAttackAtTimes` decides by itself. That one attacks whenever the director
    // calls for it, and otherwise on one roll in four.
    if (aggression != AIGroup::kAttackAtTimes) return aggression >= AIGroup::kAttack;
    return AISystem::Director().zbAttack || Random::Range(0, kOneIn) == kOneIn - 1;
}

}  // namespace

// Has to come before `OnStart`, which creates the soldiers from this order and picks the timers by
// the behaviour.
void AIGroup::BuildingMessage(const std::vector<int>& build, float resistance, std::uint8_t kind,
                              const std::string& secondaryTemp, std::uint8_t behaviour) {
    soldiers = {.buildings = build, .resistance = resistance, .specificity = kind, .secondaryTemp = secondaryTemp};
    aiBehaviour = behaviour;
}

void AIGroup::OnStart() {
    if (!IsServer()) return;
    for (int i = 0; i < buildAmount; ++i) {
        const Ref<UnitBody> unit =
            isSoldier ? Ref<UnitBody>(soldiers.CreateSoldier(unitSync, Position())) : CreateZombie();
        // A unit that could not be created is left out. If that happens to all of them, `OnFrame`
        // destroys the squad.
        if (unit) group.push_back(unit);
    }
    targetPos = Position();
    // Chosen once, so the squad keeps its place in the list while the positions themselves may
    // change.
    if (isSoldier) huDeployPosIndex = Random::Range(0, static_cast<int>(AISystem::Director().huDeployPos.size()));

    // Sent again every second, so a client that joins later learns the type too.
    Every<&AIGroup::SendZombieType>(kTypeNewsPeriod, kTypeNewsPeriod);
    if (aiBehaviour == kPatrol) {
        Every<&AIGroup::Patrol>(kFirstOrder, kPatrolPeriod);
        Every<&AIGroup::HuDeployPosDetect>(kFirstOrder, kOrderPeriod);
    } else if (aiBehaviour == kFollowPlayer) {
        Every<&AIGroup::FollowPlayer>(kFirstOrder, kOrderPeriod);
        Every<&AIGroup::GiveWay>(kFirstOrder, Escort::kGiveWayPeriod);
    }
    Every<&AIGroup::GroupMove>(kFirstOrder, kOrderPeriod);
}

Ref<UnitBody> AIGroup::CreateZombie() {
    const std::string mutantType(ChooseMutantType(zombies.specificity));
    const auto body = ZombiePool(mutantType)->GetObject();
    // Leaves before the network record is spawned, so a pool without a free body does not leave a
    // record behind.
    if (!body) return {};
    // With a difficulty of 0.1 and 3 victories the factor is 1.3: 200 health becomes 260, and a
    // strength of 5 becomes 6.5, cut to 6. Speed does not grow.
    const float growth =
        RulesMenu::singleton->difficulty * static_cast<float>(WaveManager::waveManagerScript->wavesVictory) + 1;

    UnitSync& unit = *net::Spawn(zombieSync).Get<UnitSync>();
    unit.startPos = Position();
    unit.ToAll<&UnitSync::RpcSetStartPos>(Position());
    unit.SendSpecificityInfo(zombies.specificity);
    unit.SendZbSpawnData(zombies.reward, TruncateToInt(static_cast<float>(zombies.strength) * growth),
                         zombies.startRotation);
    unit.mutantType = mutantType;

    const auto zombie = body->Get<EnemyState>();
    zombie->nav->SetEnabled(false);  // Until the record starts.
    body->SetPosition(Position());
    // The lower bound gives a zombie at least 1 health even if the rule says 0; `GroupMove` would
    // drop it as dead otherwise.
    zombie->hpDefault = std::clamp(growth * static_cast<float>(zombies.zombieHP), 1.f, kMostZombieHealth);
    zombie->damage = growth * static_cast<float>(zombies.zombieDamage);
    zombie->speedDefault = static_cast<float>(zombies.zombieSpeed);
    // Must happen before the squad's next `OnFrame`, which removes inactive bodies from the group.
    body->SetActive(true);
    unit.obj = body;

    const auto hub = DataTemp::dataTemp->GetNetworkPlayerCtrl(zombies.playerNetId);
    // If the player's hub is not found, the zombie is still created, but no player takes control.
    if (zombies.aggression == kPlayerControlled && hub) {
        zombie->EnablePlayerControl(zombies.playerNetId, hub->Object());
        unit.ToAll<&UnitSync::RpcStartPlayerControl>(zombies.playerNetId);
    }
    return zombie;
}

void AIGroup::OnFrame() {
    if (!IsServer()) return;
    // A body that is back in its pool may live again, for another squad, before `GroupMove` has seen it dead.
    std::erase_if(group, [](const auto& unit) { return !unit || !unit->Object().IsActive(); });
    // Also reached when `GroupMove` has removed the last dead unit, even if its body is still
    // active.
    if (group.empty()) Object().Destroy();
}

void AIGroup::SendZombieType() { ToAll<&AIGroup::RpcSendZombieType>(isSoldier); }

Vector3 AIGroup::DeployPosition() const {
    // A round reset may have shortened the list since the squad chose.
    const auto& positions = AISystem::Director().huDeployPos;
    // Index 6 in a list cut to 4 positions gives the last one, 3. The list must hold at least one
    // position.
    return positions[std::min(huDeployPosIndex, positions.size() - 1)];
}

void AIGroup::Patrol() {
    if (isSoldier) {
        targetPos = DeployPosition();
    } else if (DecidesToAttack(zombies.aggression)) {
        // Cancelled first, so that repeated decisions to attack leave one timer running, not
        // several.
        Cancel<&AIGroup::Attack>();
        Every<&AIGroup::Attack>(kFirstOrder, kOrderPeriod);
    } else {
        targetPos = RandomWayPoint();
    }
}

void AIGroup::Attack() {
    if (AISystem::Director().haveTarget) {
        targetPos = AISystem::Director().zbAttackPos;
    } else {
        targetPos = RandomWayPoint();
        // Without a target the attack ends itself; a later `Patrol` may start it again.
        Cancel<&AIGroup::Attack>();
    }
}

void AIGroup::HuDeployPosDetect() {
    // `Patrol` comes round only every 15 seconds; this brings a changed deploy position to the
    // soldiers within about one.
    if (isSoldier) targetPos = DeployPosition();
}

void AIGroup::FollowPlayer() {
    const auto& cameras = DataTemp::dataTemp->cameras.playerPos;
    if (!isSoldier || group.size() != 1 || cameras.empty()) return;
    // A game server's own player is nobody.
    const std::size_t leader = DataBase::dataBaseScript->gameServer && cameras.size() > 1 ? 1 : 0;
    targetPos = escort.FollowStateMove(*group.front()->Object().Get<PlayerState>(), cameras[leader]);
}

// At once, rather than at the next `GroupMove`: the player is on his way.
void AIGroup::GiveWay() {
    if (group.size() != 1) return;
    auto& soldier = *group.front()->Object().Get<PlayerState>();
    // Both are set because `GroupMove` copies `targetPos` over `groupPos` and would otherwise send
    // the soldier back.
    if (const auto spot = escort.GiveWay(soldier)) targetPos = soldier.groupPos = *spot;
}

void AIGroup::GroupMove() {
    for (const auto& unit : group) unit->groupPos = targetPos;
    std::erase_if(group, [](const auto& unit) { return unit->hp <= 0; });
}

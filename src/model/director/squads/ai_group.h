#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "director/squads/escort.h"
#include "director/squads/soldier_orders.h"
#include "match/hub/orders.h"
#include "net/behaviour.h"

class EnemyState;
class UnitBody;

/// A squad of AI soldiers or of zombies. On the host it creates its units when it starts, steers them, and goes with
/// the last of them. On every peer it keeps the place and health of its first zombie, which the view shows where the
/// rules ask for that.
class AIGroup : public net::Behaviour {
public:
    /// Values of `aiBehaviour`; any other holds the spawn position.
    enum SoldierBehaviour { kPatrol, kFollowPlayer, kHold };
    /// Values of a zombie order's `aggression`.
    enum Aggression { kWander, kAttackAtTimes, kAttack, kPlayerControlled };

    // The networked unit records, set by the template.
    Template unitSync;
    Template zombieSync;

    // Set by the creator, between the spawn and the start.
    bool isSoldier = true;
    int buildAmount = 0;

    Synced<Vector3> captainUIPos{this};
    Synced<float> captainHp{this, 100};
    Synced<float> hpDefault{this, 100};
    /// The hub id of the player who drives the first zombie; 0 while no one does.
    Synced<std::uint32_t> captainControllerId{this};

    void BuildAmount(int bdAmount) { buildAmount = bdAmount; }
    /// `build` has a count for each weapon of the registry.
    void BuildingMessage(const std::vector<int>& build, float resistance, std::uint8_t kind,
                         const std::string& secondaryTemp, std::uint8_t behaviour);
    /// What the squad's zombies are like. Their number and place are not taken from the order.
    void SendZbSpawnData(const ZombieSquadOrder& order) { zombies = order; }

    void RpcSendZombieType(bool soldier);
    void RpcSendControllerInfo(std::string name);

    /// Whether this peer shows the first zombie's health this frame: the rules ask for it, the squad is of zombies
    /// and, on the host, it still has units.
    bool ShowsCaptain() const;
    /// The player who drives the first zombie; empty while no one does.
    const std::string& ControllerName() const { return controllerName; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    Ref<UnitBody> CreateZombie();
    void SendZombieType();

    void Patrol();
    void Attack();
    void HuDeployPosDetect();
    void FollowPlayer();
    void GiveWay();
    void GroupMove();
    Vector3 DeployPosition() const;

    void PublishCaptain();

    SoldierOrders soldiers;
    std::uint8_t aiBehaviour = kPatrol;
    ZombieSquadOrder zombies{.zombieHP = 50, .zombieDamage = 1, .zombieSpeed = 1, .reward = 50};

    std::vector<Ref<UnitBody>> group;
    Vector3 targetPos;
    std::size_t huDeployPosIndex = 0;
    Escort escort;

    bool hasRecivedZbTp = false;
    Ref<EnemyState> captain;
    bool controlledByPlayerZbTmp = false;
    std::string controllerName;
};

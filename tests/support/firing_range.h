#pragma once

#include "combat/object_sync.h"
#include "support/hosted_match.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

/// A quiet match, with a clear and level lane leading away from the soldiers' start.
class FiringRange : public HostedMatch {
protected:
    static constexpr int kSturdy = 200000;

    void Open(int clientCount = 0);

    /// A point on the ground.
    Vector3 Downrange(float metres, float aside = 0) const;
    /// A zombie that stands still and can be neither pushed nor stunned.
    EnemyState& Dummy(float metres, float aside = 0, int hp = kSturdy, bool fresh = false) const;
    /// A projectile of the host's player that deals 100, with a knock-back of 2 and a stun of 1.
    static ObjectSync& Launch(ProjectileType type, Vector3 start, Vector3 direction);

    static float Lost(const UnitBody& unit) { return unit.hpDefault - unit.hp; }
    static PlayerStats& OwnStats() { return *Match().StatsOf(OwnHub().NetId()); }

    Vector3 lane;
};

/// How many copies of a pool are in use in the process that asks.
int InUse(std::string_view pool);

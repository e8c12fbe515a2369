#pragma once

#include <cstdint>

#include "combat/zombie_hit.h"
#include "engine/scene/template.h"

/// Lightning that jumps from its object's place to the nearest zombie, and on from there. It exists on the host only.
class Chainwave : public Component {
public:
    /// The beam of each jump.
    Template lightningEffect;
    /// The zombie that the gun itself struck, which is spared.
    Ref<EnemyState> hittedTarget;

    void Initialize(int amount, float damage, float stun, std::uint32_t netId);

private:
    void OnStart() override;

    int waveAmount = 1;
    ZombieHit hit;
};

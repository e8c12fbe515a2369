#pragma once

#include <cstdint>

#include "combat/zombie_hit.h"
#include "engine/scene/component.h"

/// A patch of burning ground under its object, which on the host burns zombies for as long as it is active.
class GroundFire : public Component {
public:
    /// The visible fire, which is put on the ground.
    Ref<SceneObject> fireObject;

    void InitialData(std::uint32_t netId, float damage, float stun, float knockback);

private:
    void OnEnable() override;
    void OnDisable() override { CancelAllTimers(); }
    void Fire();

    ZombieHit burn;
};

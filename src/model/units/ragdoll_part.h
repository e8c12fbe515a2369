#pragma once

#include "engine/scene/component.h"

class EnemyState;
class PlayerState;

/// On a bone: leads a hit on it to its unit, and pushes it once it is a ragdoll's.
class RagdollPart : public Component {
public:
    /// One of the two is set.
    Ref<EnemyState> enemyState;
    Ref<PlayerState> playerState;

    /// Pushes the bone away from the point `source` for a moment, whatever the damage. A new push replaces the last.
    void AddForceToPart(Vector3 source, float damage);

private:
    void OnStep() override;

    Vector3 forceDir;
    int stepsLeft = 0;
};

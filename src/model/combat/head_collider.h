#pragma once

#include "engine/scene/component.h"

class EnemyState;

/// A zombie's head hit box.
class HeadCollider : public Component {
public:
    static constexpr float kDamageFactor = 3;

    Ref<EnemyState> enemyState;

    /// Hurts the zombie by three times `damage`, from `position`, and announces a head shot that kills. Credits nobody.
    void Damage(Vector3 position, float knockBack, float lagTime, float damage);
};

#pragma once

#include "net/behaviour.h"

class EnemyState;
class PlayerState;

/// The second half of a unit's record, beside its `UnitSync`, which hands it the body.
class UnitSyncAdd : public net::Behaviour {
public:
    Synced<bool> zbSpit{this};
    Synced<bool> zbCatch{this};
    Synced<bool> animCatched{this};
    Synced<bool> isCatch{this};
    /// Zero for a zombie without a target.
    Synced<Vector3> zbTargetPos{this};
    Synced<float> zbNavSpeed{this};
    Synced<int> maxAmmoSync{this};

    Ref<PlayerState> playerState;
    Ref<EnemyState> enemyState;

private:
    void OnFrame() override;
    void Publish();
    void Follow();
};

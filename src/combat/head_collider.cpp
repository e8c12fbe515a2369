/*
 * Passes a head hit on to the enemy with its damage scaled, first announcing a headshot when that
 * damage covers the hp left.
 */
#include "combat/head_collider.h"

#include "director/wave_manager.h"
#include "units/enemy_state.h"
#include "units/unit_sync.h"

void HeadCollider::Damage(Vector3 position, float knockBack, float lagTime, float damage) {
    EnemyState& zombie = *enemyState;
    damage *= kDamageFactor;
    // Tested on the scaled damage, before ZbUnderAttack gets the hit.
    const bool kills =
        !zombie.GetInvincible() && zombie.hp > 0 && zombie.hp <= damage && WaveManager::waveManagerScript->waveStarted;
    if (kills && zombie.unitSyncScript) zombie.unitSyncScript->ToAll<&UnitSync::RpcZbHeadShotMsg>();
    zombie.ZbUnderAttack(position, knockBack, lagTime, damage, EnemyState::DamageType::Default);
}

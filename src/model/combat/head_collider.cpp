/*
 * Passes a blow to the head on as an uncredited ZombieHit, marked as a head hit.
 */
#include "combat/head_collider.h"

#include "combat/zombie_hit.h"

void HeadCollider::Damage(Vector3 position, float knockBack, float lagTime, float damage) {
    ZombieHit{.source = position, .damage = damage, .knockback = knockBack, .stun = lagTime, .credited = false}
        .OnHead()
        .Deal(*enemyState);
}

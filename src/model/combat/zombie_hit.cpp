/*
 * Carries a blow from whoever deals it to the zombies it reaches. The collider and sphere lookups
 * find the targets, and `Deal` then sets them alight, credits the dealer and applies the damage,
 * in that order. Fire, head shot news and hit markers go out as network messages.
 */
#include "combat/zombie_hit.h"

#include "combat/head_collider.h"
#include "engine/physics/physics.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/ragdoll_part.h"
#include "units/unit_sync.h"

ZombieHit& ZombieHit::OnHead() {
    damage *= HeadCollider::kDamageFactor;
    headShot = true;
    return *this;
}

// Damage equal to the health left is enough: 30 kills at 30 health. A zombie already at 0 cannot
// be killed again.
bool ZombieHit::Kills(const EnemyState& zombie) const { return zombie.hp > 0 && zombie.hp <= damage; }

bool ZombieHit::Deal(EnemyState& zombie) const {
    // Its fire still burns it, and is credited, once it is no longer protected.
    if (setsAlight) SetAlight(zombie, dealer);
    if (!zombie.Accepts(damage)) return false;
    // Must come before `ZbUnderAttack`, which applies the damage that this test compares with the
    // health.
    const bool kill = Kills(zombie);
    if (credited)
        zombie.Credit(dealer, creditedDamage.value_or(damage), stunCredit.value_or(knockback + stun), kill, headShot);
    if (headShot && kill && zombie.unitSyncScript) zombie.unitSyncScript->ToAll<&UnitSync::RpcZbHeadShotMsg>();
    zombie.ZbUnderAttack(source, knockback, stun, damage,
                         hardStun ? EnemyState::DamageType::Stun : EnemyState::DamageType::Default);
    return true;
}

bool ZombieHit::DealWithin(float radius, Vector3 centre) const {
    const auto zombies = ZombiesWithin(radius, centre);
    for (const auto& zombie : zombies) Deal(*zombie);
    // True as soon as a zombie was in range, even if every one of them refused the blow in `Deal`.
    return !zombies.empty();
}

std::vector<Ref<EnemyState>> ZombiesWithin(float radius, Vector3 centre) {
    return Physics::ComponentsInSphere<EnemyState>(centre, radius, MaskOf(Layer::kZombie));
}

std::vector<Ref<PlayerState>> SoldiersWithin(float radius, Vector3 centre) {
    return Physics::ComponentsInSphere<PlayerState>(centre, radius, MaskOf(Layer::kHuman));
}

Ref<EnemyState> ZombieOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    // Heads and bones are objects of their own that point to their zombie; only the body carries
    // the state itself.
    if (const auto head = object.Get<HeadCollider>()) return head->enemyState;
    if (const auto bone = object.Get<RagdollPart>()) return bone->enemyState;
    return object.Get<EnemyState>();
}

void SetAlight(EnemyState& zombie, std::uint32_t dealer) {
    if (zombie.unitSyncScript) zombie.unitSyncScript->ToAll<&UnitSync::RpcLightUpZombie>(dealer);
}

void MarkHitFor(std::uint32_t dealer) {
    if (const auto hub = NetworkPlayerCtrl::networkCtrl) hub->SendHitMarkerMessage(dealer);
}

/*
 * Carries out a soldier's swing through a trigger sphere that is on for half a second. StartMelee
 * settles the strength of the blow before it switches the sphere on, OnTriggerEnter handles the
 * zombies that touch it, and StopMelee switches it off and forgets them. Initial has to name the
 * owner and the host beforehand, as only the host deals damage.
 */
#include "combat/melee.h"

#include <algorithm>

#include "combat/attack_boost.h"
#include "combat/object_pool.h"
#include "combat/sound_effects.h"
#include "combat/zombie_hit.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

constexpr auto kSwingTime = 0.5s;
constexpr float kNormalDamage = 10, kNormalStun = 2.15f;
constexpr float kStrongDamage = 1000, kStrongStun = 5, kStrongKnockback = 10;

}  // namespace

void Melee::Initial(bool serverObj, std::uint32_t unitNetId, Ref<PlayerState> soldier) {
    isServer = serverObj;
    unitNetID = unitNetId;
    playerState = soldier;
}

// A pooled body may have gone in the middle of a swing.
void Melee::OnEnable() {
    Cancel<&Melee::StopMelee>();
    StopMelee();
}

void Melee::StartMelee() {
    // A melee weapon in hand or a lack of ammunition makes the swing strong. An ordinary swing
    // gets no boost, so its push stays exactly kNormalKnockback.
    const bool strong =
        playerState && (playerState->CheckMeleeWeapon(playerState->currentGun) || playerState->IsOutOfAmmo());
    const AttackBoost boost = strong ? AttackBoost::Of(*playerState) : AttackBoost{};
    meleeDamage = strong ? kStrongDamage * boost.damage : kNormalDamage;
    meleeStun = strong ? kStrongStun * boost.stun : kNormalStun;
    meleeKnockback = strong ? kStrongKnockback * boost.knockBack : kNormalKnockback;

    Object().Get<SphereCollider>()->SetEnabled(true);
    After<&Melee::StopMelee>(kSwingTime);
}

void Melee::StopMelee() {
    Object().Get<SphereCollider>()->SetEnabled(false);
    enterObjs.clear();
}

void Melee::OnTriggerEnter(Collider& other) {
    const auto zombie = other.Object().Layer() == Layer::kHitBox ? ZombieOf(other) : nullptr;
    // The list holds zombies and not colliders, so a second hit box of the same zombie does not
    // count again.
    if (!zombie || std::ranges::count(enterObjs, zombie) > 0) return;
    enterObjs.push_back(zombie);

    if (isServer) Strike(*zombie);
    ShowPooled(ObjectPool::Named("MeleeEffect"), Position());

    const bool ownSoldier =
        playerState && playerState->Object().tag == Tag::kPlayer && NetworkPlayerCtrl::IsOwnId(unitNetID);
    if (ownSoldier && SoundEffects::singleton) SoundEffects::singleton->PlaySoundEffect("melee");
}

void Melee::Strike(EnemyState& zombie) {
    ZombieHit hit{
        .dealer = unitNetID, .source = Position(), .damage = meleeDamage, .stunCredit = meleeStun + meleeKnockback / 2};
    // A killing blow carries no push or stun, but its stunCredit is set either way: 2.15 + 3.133 /
    // 2 = 3.7165 for an ordinary swing.
    if (!hit.Kills(zombie)) {
        hit.knockback = meleeKnockback;
        hit.stun = meleeStun;
    }
    zombie.WriteDamagerData(unitNetID, meleeDamage);
    hit.Deal(zombie);
}

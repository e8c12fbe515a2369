// A zombie's attack tick: finding a target, biting, catching, spitting and corroding.

#include "combat/object_sync.h"
#include "combat/zombie_hit.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "match/data_temp.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/sight.h"

namespace {

constexpr float kSightRange = 50;
/// It keeps a new target for this long before it looks for a nearer one.
constexpr Seconds kChaseTime = 5s;
constexpr float kAttackRange = 2;
constexpr Seconds kBiteLands = 0.5s;
constexpr float kCorrosionRange = 3;

/// It spits when it sees this point of its target: as low as can be without the floor being in the way.
constexpr Vector3 kAnkles{0, 0.05f, 0};
constexpr Vector3 kSpitLift{0, 2, 0};
constexpr Seconds kSpitWindUp = 0.7s, kSpitRecovery = 1.5s, kSpitCoolDown = 5s;

// What a North soldier gives back for each level of its perk. The damage is a multiple of the zombie's own.
constexpr float kHitBackDamage = 30, kHitBackKnockback = 1.6f, kHitBackStun = 0.5f;

constexpr LayerMask kWalls = MaskOf(Layer::kSightBlocker);

Vector3 WaistOf(const PlayerState& soldier) { return soldier.Position() + kUp; }

}  // namespace

// Soldiers with `roof` set are dropped before the search, so they can't be picked however near
// they are. Sight runs from the zombie's `raycast` to the soldier's `shootRayOrigin`, not to the
// feet.
Ref<PlayerState> EnemyState::NearestSoldierInSight() const {
    auto soldiers = Physics::ComponentsInSphere<PlayerState>(raycast->Position(), kSightRange, MaskOf(Layer::kHuman));
    std::erase_if(soldiers, [](const auto& soldier) { return soldier->roof; });
    return NearestSeen(
        soldiers, [](const PlayerState& soldier) { return soldier.shootRayOrigin->Position(); }, raycast->Position(),
        kWalls);
}

// Runs once a second after spawn protection ends. The order matters: a target is chosen, dropped
// if dead, tested for reach, and only then bitten, so a soldier who comes into reach is bitten in
// the same tick.
void EnemyState::Attack() {
    if (!MayAct()) return;
    // A pending `StopChase` means that the present target is still being kept. If nobody is seen,
    // the old target stays and the next tick searches again. A zombie driven by a player gets its
    // target from `PlayerAttackCommand` instead.
    if (!IsPending<&EnemyState::StopChase>() && !attacking.active && !controlledByPlayer) {
        if (const auto nearest = NearestSoldierInSight()) {
            targetState = nearest;
            After<&EnemyState::StopChase>(kChaseTime);
        }
    }
    if (targetState && targetState->hp <= 0) LoseTarget();
    if (targetState) {
        CheckReach();
        // The bite is given its victim now and lands half a second later, before the next tick can
        // start another.
        if (attacking.active) Run<&EnemyState::DamageDelay>(targetState);
        if (attacking.active && enemyType == EnemyType::Nightmare && !IsReeling()) targetState->SetCatch(*this);
        const Vector3 feet = targetState->Position() + kAnkles;
        if (MaySpit() && !controlledByPlayer && !Physics::IsLineBlocked(raycast->Position(), feet, kWalls))
            StartSpit(targetState->Position() + kSpitLift);
    }
    if (enemyType == EnemyType::Corroded) Corrode();
}

// Cancelling `StopChase` lets the next attack tick look for a new target at once. The speed has to
// come back because `CheckReach` set it to 0 for the bite.
void EnemyState::LoseTarget() {
    Cancel<&EnemyState::StopChase>();
    targetState = nullptr;
    attacking.active = false;
    RestoreSpeed();
}

// Starting a bite takes more than keeping it up: a wall, a stun or a spit prevents the start, but
// once `attacking.active` is set only distance ends it here. A soldier at exactly 2 is still
// within reach.
void EnemyState::CheckReach() {
    if (Distance(targetState->Position(), Position()) > kAttackRange) {
        // The exchange restores the speed just on the change from biting to not biting, so a
        // zombie that is merely walking keeps its speed.
        if (std::exchange(attacking.active, false)) RestoreSpeed();
    } else if (!attacking.active && !reaction.laging && !attacking.spitting &&
               !Physics::IsLineBlocked(raycast->Position(), WaistOf(*targetState), Layer::kWorld)) {
        attacking.active = true;
        nav->speed = 0;
    }
}

bool EnemyState::GetCatchState() const { return attacking.active && !IsReeling() && hp > 0 && MayAct(); }

Routine EnemyState::DamageDelay(Ref<PlayerState> victim) {
    co_await Wait(kBiteLands);
    // Half a second has passed, so everything is checked again: the zombie may have been stunned,
    // or the victim may have died, gone or been replaced as the target.
    if (IsReeling() || !victim || targetState != victim || victim->hp <= 0) co_return;
    // A Nightmare's bite skips this wall test.
    if (enemyType != EnemyType::Nightmare &&
        Physics::IsLineBlocked(raycast->Position(), WaistOf(*victim), MaskOf(Layer::kBiteBlocker)))
        co_return;
    Face(victim->Position());
    Hurt(*victim);
}

// Works without a target: each tick it hurts the living soldiers within 3 of a point one unit
// below the chest, unless the world is in the way.
void EnemyState::Corrode() {
    const Vector3 chest = raycast->Position();
    for (const auto& soldier :
         Physics::ComponentsInSphere<PlayerState>(chest + kDown, kCorrosionRange, MaskOf(Layer::kHuman))) {
        // The zombie's own hp is tested for each soldier because `Hurt` can make a North soldier
        // hit back, which may kill it in the middle of the loop.
        if (hp > 0 && soldier->hp > 0 && !Physics::IsLineBlocked(chest, WaistOf(*soldier), Layer::kWorld))
            Hurt(*soldier);
    }
}

// A North soldier hits back even when the bite has killed it. With `damage` 10 and `perkFactor` 2,
// the zombie is dealt 10 * 2 * 30 = 600 damage, a knockback of 3.2 and a stun of 1.
void EnemyState::Hurt(PlayerState& soldier) {
    // Its death may park it.
    const Vector3 eye = soldier.shootRayOrigin->Position();
    soldier.Damaged(damage);
    if (soldier.hp <= 0) DataTemp::dataTemp->SendZombiePlayerKillingMessage(controllerId, soldier.unitNetID);
    if (soldier.characterType != PlayerState::CharacterType::North) return;
    const auto level = static_cast<float>(soldier.perkFactor);
    ZombieHit{.dealer = soldier.unitNetID,
              .source = eye,
              .damage = damage * level * kHitBackDamage,
              .knockback = level * kHitBackKnockback,
              .stun = level * kHitBackStun}
        .Deal(*this);
}

bool EnemyState::MaySpit() const {
    return enemyType == EnemyType::Mucus && hp > 0 && !IsPending<&EnemyState::SpitCD>() && !attacking.active &&
           !IsReeling();
}

// Both timers start here, so the cool-down includes the spit itself: the sphere leaves at 0.7 s,
// the zombie may walk again at 2.2 s, and the next spit may start at 5 s.
void EnemyState::StartSpit(Vector3 target) {
    Face(target);
    attacking.spitting = nav->isStopped = true;
    attacking.spitTargetPos = target;
    After<&EnemyState::FinishSpit>(kSpitWindUp);
    After<&EnemyState::SpitCD>(kSpitCoolDown);
}

// The order that starts a spit also counts as the first click. A second one during the wind-up
// makes the count 2, which `FinishSpit` turns into a throw in an arc.
void EnemyState::PlayerSpit(Vector3 target) {
    if (MaySpit() && IsFinite(target)) StartSpit(target);
    if (attacking.spitting) ++attacking.darkSphereClickCount;
}

// The flag, the recovery timer and the click count are dealt with before the early return, so a
// spit that is broken off by a bite or a stun still ends properly and leaves no clicks for the
// next.
void EnemyState::FinishSpit() {
    attacking.spitting = false;
    After<&EnemyState::StopSpit>(kSpitRecovery);
    const bool inAnArc = std::exchange(attacking.darkSphereClickCount, 0) > 1;
    if (attacking.active || IsReeling()) return;
    ObjectSync& sphere = ObjectSync::Launch(objectSync, ObjectSync::ObjectType::DarkSphere, raycast->Position());
    // Aims at the point noted when the wind-up began, so a target that has moved since can dodge.
    sphere.forceDir = attacking.spitTargetPos - raycast->Position();
    sphere.unitNetID = controllerId;
    sphere.SendDarkSphereDamage(TruncateToInt(damage));
    sphere.SetDarkSphereGrenadeMode(inAnArc);
}

// A reeling zombie stays stopped; `Land` lets it go once the stun is over.
void EnemyState::StopSpit() {
    if (!IsReeling()) nav->isStopped = false;
}

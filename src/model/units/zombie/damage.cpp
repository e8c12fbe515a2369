// What hits do to a living zombie: damage, pushes, stuns, slowing and burning.

#include "combat/zombie_hit.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "match/hub/network_player_ctrl.h"
#include "units/enemy_state.h"

namespace {

/// Seconds of stun for each point of strength, after which a hit stops the zombie whatever its kind.
constexpr float kStunBudget = 18, kCorrodedStunBudget = 40;

constexpr float kBurnDamage = 400, kBurnStun = 2;
constexpr int kBurnStunPercent = 40;
constexpr Seconds kBurnPeriod = 1s, kBurnTime = 6s;

}  // namespace

// The reaction comes before the damage because death stops `Lag` and clears `reaction`; the other
// way round, a killing hit could set a corpse reeling.
void EnemyState::ZbUnderAttack(Vector3 source, float knockBack, float lagTime, float hitDamage, DamageType damageType) {
    if (!Accepts(hitDamage)) return;
    // Adding the three together tests them at once: an infinity or a NaN in one of them spoils the
    // sum. The push and stun are then skipped, but the damage still counts.
    if (IsFinite(source + knockBack + lagTime)) React(source, knockBack, lagTime, damageType == DamageType::Stun);
    hp -= hitDamage;
    if (hp <= 0) DieOnHost();
}

void EnemyState::React(Vector3 source, float push, float stun, bool hard) {
    const Reaction::Outcome outcome =
        reaction.Take(Position(), source, push, stun, hard,
                      {.strength = strength,
                       .stunBudget = enemyType == EnemyType::Corroded ? kCorrodedStunBudget : kStunBudget,
                       .neverPushed = enemyType == EnemyType::Crawler});
    if (outcome.slowFor > 0) DownSpeed(outcome.slowFor);
    if (!outcome.reels) return;
    // A new hit replaces the `Lag` in progress; two of them would clear each other's flags too
    // early.
    Stop<&EnemyState::Lag>();
    Run<&EnemyState::Lag>();
}

// Reels in two stages, a glide and then a stun, with `laging` set through both. It doesn't hand
// the body back to the agent itself: `reFindPath` asks `Land` to do that once the ground is near.
Routine EnemyState::Lag() {
    if (!nav->Enabled()) co_return;
    reaction.reFindPath = false;
    reaction.laging = true;
    if (reaction.glideTime > 0) {
        reaction.backing = true;
        nav->drivesPosition = false;
        rigid->SetKinematic(false);
        Face(reaction.knockBackOrigin);
    }
    // A biting zombie stands at speed 0. The speed is restored here, and `isStopped` holds the
    // zombie instead, so that it can walk once `Land` lifts that.
    if (nav->speed == 0) RestoreSpeed();
    nav->isStopped = true;
    co_await Wait(Seconds(reaction.glideTime));
    reaction.backing = false;
    co_await Wait(Seconds(reaction.stunTime));
    reaction.laging = false;
    reaction.reFindPath = true;
}

void EnemyState::DownSpeed(float time) {
    // A slowing no longer than the one noted changes nothing: with 2 noted, 1.5 is dropped and 3
    // restarts the timer. Written as a negated comparison, the test turns away NaN too.
    if (hp <= 0 || !(time > reaction.downSpeedTime)) return;
    reaction.downSpeedTime = time;
    reaction.isDownSpeed = true;
    // A zombie whose default is a jog or less keeps its speed, but `isDownSpeed` is set all the
    // same, and that is what lets it start a flank.
    if (speedDefault > kJogSpeed) {
        // Taking the lesser value leaves a biting zombie at 0. `returnedSpeed` then makes
        // `RestoreSpeed` give it a jog if the bite ends while the slowing lasts.
        nav->speed = std::min(nav->speed, kJogSpeed);
        reaction.returnedSpeed = kJogSpeed;
    }
    Restart<&EnemyState::SpeedReturn>(Seconds(time));
}

void EnemyState::SpeedReturn() {
    reaction.isDownSpeed = false;
    reaction.returnedSpeed = 0;
    // During a bite the speed stays at 0; with `returnedSpeed` cleared, `RestoreSpeed` gives the
    // default afterwards.
    if (!attacking.active) nav->speed = speedDefault;
}

// Lighting a burning zombie again starts the six seconds anew and credits further burns to the
// latest player.
void EnemyState::LightUp(std::uint32_t playerId) {
    lightUpId = playerId;
    if (hp <= 0) return;
    Cancel<&EnemyState::Burning>();
    Every<&EnemyState::Burning>(kBurnPeriod, kBurnPeriod);
    Restart<&EnemyState::PutOut>(kBurnTime);
    if (fireObj) fireObj->SetActive(true);
}

// The timer may run on a client too, where it deals nothing. The draw leaves out 100, so 40 of its
// 100 values bring a stun.
void EnemyState::Burning() {
    if (isServerCtrl)
        ZombieHit{.dealer = lightUpId,
                  .damage = kBurnDamage,
                  .stun = Random::Range(0, 100) < kBurnStunPercent ? kBurnStun : 0}
            .Deal(*this);
}

void EnemyState::PutOut() {
    Cancel<&EnemyState::Burning>();
    if (fireObj) fireObj->SetActive(false);
}

void EnemyState::Credit(std::uint32_t dealer, float hitDamage, float stunCredit, bool kill, bool headShot) {
    const auto hub = NetworkPlayerCtrl::networkCtrl;
    if (!hub) return;
    // Must come before the message is built, since `CheckAssist` writes the `networkID` that is
    // sent as `assistID`.
    const bool assisted = kill && CheckAssist();
    hub->RecordDamageMsg({.damageNetID = dealer,
                          .assistID = networkID,
                          .reward = reward,
                          .damage = hitDamage,
                          .stunTime = stunCredit,
                          .isKill = kill,
                          .haveAssist = assisted,
                          .isHeadShoot = headShot,
                          .isSpecialZ = enemyType != EnemyType::Normal});
}

// The first entry with at least half the default hp wins: 500 is enough against 1000. If none
// qualifies, `networkID` keeps its old value and the result is false.
bool EnemyState::CheckAssist() {
    const auto helper = std::ranges::find_if(
        damagerData, [this](const DamagerData& damager) { return damager.totalDamage >= hpDefault / 2; });
    if (helper != damagerData.end()) networkID = helper->networkID;
    return helper != damagerData.end();
}

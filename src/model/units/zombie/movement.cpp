// Each frame of a zombie on the host: where it walks, how fast, and how that looks.

#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/sight.h"

namespace {

// How far short of its destination it stops.
constexpr float kCrawlerBiteDistance = 1.2f, kSquadDistance = 2;
/// The target must move this far to be worth a new destination.
constexpr float kLeastTargetMove = 0.1f;
constexpr float kStandingSpeed = 0.1f;

/// The flags of what it does, of which it shows one at a time.
struct Action {
    std::string_view name;
    Animator::Parameter flag{name};
};
const Action kActions[] = {{"zbRun"}, {"zbAttack"}, {"zbKnockback"}, {"zbAttacked"}, {"zbSpit"}, {"zbCatch"}};
const Animator::Parameter kMoveSpeed("moveSpeed");

constexpr float kSpeedPerVictory = 0.2f, kMostVictorySpeed = 2;
constexpr Seconds kBoostLasts = 1.5s;

constexpr float kGlideRate = 3;
/// In each frame, of the way that is left.
constexpr float kLinkShare = 0.05f;
constexpr Seconds kLinkTime = 0.6s;
constexpr float kLandingHeight = 2.5f, kLongestDrop = 5;

}  // namespace

void EnemyState::HostFrame() {
    // Checked in each frame, before the movement uses the target, because attack ticks are a
    // second apart and a soldier may be switched off between them.
    if (targetState && !targetState->Object().IsActive()) LoseTarget();
    if (nav->Enabled()) {
        Move();
        if (nav->IsOnLink()) CrossLink();
        if (reaction.reFindPath) Land();
    }
    reaction.CountDown(Clock::Delta());
    AnimatorControl();
}

// The branches are in order of precedence: a glide overrides everything, a zombie that may not act
// is sent to where it stands, and a target comes before a player's or the squad's destination.
void EnemyState::Move() {
    if (reaction.backing) {
        // Covers a share of the remaining way: in a frame of 0.02 s that is 3 * 0.02, or 6
        // percent, so the glide slows toward its end.
        Object().SetPosition(Lerp(Position(), reaction.glideEnd, kGlideRate * Clock::Delta()));
    } else if (!MayAct()) {
        WalkTo(Position());
    } else if (targetState) {
        Chase();
    } else if (controlledByPlayer) {
        nav->stoppingDistance = 0;
        // Zero stands for no order yet, and the zombie stays where it is.
        WalkTo(playerCtlTargetPos == kZero ? Position() : playerCtlTargetPos);
    } else {
        nav->stoppingDistance = kSquadDistance;
        WalkTo(groupPos);
    }
}

void EnemyState::Chase() {
    // A corpse may have been parked far away already; the next attack tick gives it up.
    if (targetState->isDead) return;
    nav->stoppingDistance = enemyType == EnemyType::Crawler ? kCrawlerBiteDistance : kBiteDistance;
    // Keeps the player's destination on the target, so that a driven zombie that loses it walks on
    // to where it was last seen.
    playerCtlTargetPos = targetState->Position();
    // With `attackBase` set it goes on to `groupPos` in spite of its target, though its attack
    // ticks can still bite.
    if (attackBase) return WalkTo(groupPos);
    if (nav->IsPathPending()) return;
    const Vector3 destination = GetTargetPosition();
    // Small moves are ignored to spare new path requests. `Land` zeroes `destinationTemp` so that
    // the chase asks for a path again.
    if (Distance(destination, destinationTemp) > kLeastTargetMove) WalkTo(destination);
}

Vector3 EnemyState::GetTargetPosition() {
    const Vector3 target = targetState->Position();
    if (!RulesMenu::singleton->advancedZombieAI) return target;
    // Biting or being driven counts as going straight, and a Mucus is the kind that flanks
    // backward.
    return flank.Toward(target, Position(), attacking.active || controlledByPlayer, reaction.isDownSpeed,
                        enemyType == EnemyType::Mucus);
}

// Moves the body along the link in each frame, while the timer tells the agent after 0.6 s that
// the link is done.
void EnemyState::CrossLink() {
    Object().SetPosition(Lerp(Position(), nav->LinkEnd(), kLinkShare));
    Await<&EnemyState::OffmeshlinkComplete>(kLinkTime);
}

void EnemyState::OffmeshlinkComplete() { nav->CompleteLink(); }

// Runs each frame after `Lag` has ended, until the body is near enough to the ground to be given
// back to the agent.
void EnemyState::Land() {
    const Vector3 chest = raycast->Position();
    const auto ground = Probe(chest, kDown);
    if (!ground) return;
    reaction.droppingTime += Clock::Delta();
    // One unit below the chest must be less than 2.5 above the ground. A zombie that hangs higher
    // is landed anyway once it has been dropping for more than 5 seconds. Frames without ground
    // below count no time.
    if (Distance(chest + kDown, ground->point) >= kLandingHeight && reaction.droppingTime <= kLongestDrop) return;
    reaction.reFindPath = false;
    reaction.droppingTime = 0;
    // Undoes what `Lag` did to the body and the agent. The warp puts the agent where the push left
    // the body, or it would go on from its old place.
    rigid->SetKinematic(true);
    nav->drivesPosition = true;
    nav->isStopped = false;
    nav->Warp(Position());
    destinationTemp = kZero;
    if (!controlledByPlayer) return;
    // A driven zombie forgets its target and its old destination, and waits where it landed for
    // the next order.
    LoseTarget();
    playerCtlTargetPos = Position();
}

// Sets the speed from `kRunSpeed` afresh, so repeated calls don't add up. Above difficulty 0, 5
// victories earn 0.2 * 5 = 1, and from 10 on the gain stays at 2. Slower zombies are left out.
void EnemyState::ChangeRunSpeed(float boost) {
    if (speedDefault < kRunSpeed) return;
    const auto victories = static_cast<float>(WaveManager::waveManagerScript->wavesVictory);
    const float earned =
        RulesMenu::singleton->difficulty > 0 ? std::clamp(kSpeedPerVictory * victories, 0.0f, kMostVictorySpeed) : 0;
    speedDefault = kRunSpeed + earned + boost;
    // A zombie that is biting or slowed to a jog keeps its present speed and gets the new one when
    // that ends.
    if (nav->speed >= kRunSpeed) nav->speed = speedDefault;
    if (boost > 0) Restart<&EnemyState::RunSpeedReturn>(kBoostLasts);
}

// While a slowing lasts this gives the slowed speed, not the default.
void EnemyState::RestoreSpeed() { nav->speed = reaction.returnedSpeed > 0 ? reaction.returnedSpeed : speedDefault; }

void EnemyState::ShowAction(std::string_view flag) const {
    for (const Action& each : kActions) animator->SetBool(each.flag, each.name == flag);
}

// The order decides what is shown when several states hold: a glide hides the stun that `laging`
// also marks, and both hide a bite. An empty result clears the flags.
std::string_view EnemyState::CurrentAction() const {
    if (reaction.backing) return "zbKnockback";
    if (reaction.laging) return "zbAttacked";
    if (!MayAct()) return {};
    if (attacking.active) return enemyType == EnemyType::Nightmare ? "zbCatch" : "zbAttack";
    if (attacking.spitting) return "zbSpit";
    return Length(nav->Velocity()) > kStandingSpeed ? "zbRun" : "";
}

void EnemyState::AnimatorControl() {
    if (MatchHasEnded()) {
        nav->SetEnabled(false);
        return ShowAction({});
    }
    ShowAction(CurrentAction());
    // 0 walks and 1 jogs; a run, from slow to fast, is 2 to 3, and the Nightmare's own 4 to 5.
    constexpr float kFastestRun = 14;
    // The blend grows from `kRunSpeed` up to a speed of 14, where it reaches 3, or 5 for the
    // Nightmare.
    const float run =
        (enemyType == EnemyType::Nightmare ? 4.0f : 2.0f) + InverseLerp(kRunSpeed, kFastestRun, nav->speed);
    animator->SetFloat(kMoveSpeed, nav->speed < kJogSpeed ? 0 : nav->speed < kRunSpeed ? 1 : run);
}

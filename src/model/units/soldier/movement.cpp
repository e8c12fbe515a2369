// Each frame of a soldier on the host: where the AI walks it, and how that looks.

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "match/layers.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

/// Of turning to a zombie, and of raising the weapon to it.
constexpr float kAimRate = 6;
constexpr float kRunSpeed = 7;
/// It runs to a destination that is farther than this, unless it sees a zombie.
constexpr float kRunDistance = 20;
constexpr float kStandingSpeed = 0.1f;
constexpr float kForwardAngle = 45, kBackwardAngle = 135;

constexpr Seconds kHandBackDelay = 0.01s, kHandBackScanPeriod = 0.5s;
constexpr Seconds kIdleAimLasts = 3s, kIdleCheckLasts = 2.5s;

constexpr std::string_view kGaits[] = {"walk", "walkLeft", "walkRight", "walkBack"};
constexpr std::string_view kActivities[] = {"huReload", "melee", "run", "aimming", "huDead", "huWalkShake"};

std::string_view GaitFor(Vector3 forward, Vector3 heading) {
    const float angle = Angle(forward, heading);
    if (angle <= kForwardAngle) return "walk";
    if (angle >= kBackwardAngle) return "walkBack";
    return Cross(forward, heading).y < 0 ? "walkLeft" : "walkRight";
}

}  // namespace

void PlayerState::TurnToPlayerControl() {
    aiControlled = false;
    nav->SetEnabled(false);
    Object().tag = Tag::kPlayer;
}

void PlayerState::TurnToAIControl() {
    if (!isDead) After<&PlayerState::NavEnable>(kHandBackDelay);
}

void PlayerState::NavEnable() {
    aiControlled = true;
    Object().tag = Tag::kAI;
    if (!isServerCtrl) return;
    nav->SetEnabled(true);
    destinationTemp = kZero;
    Cancel<&PlayerState::EnemyDetect>();
    Every<&PlayerState::EnemyDetect>(0.001s, kHandBackScanPeriod);
}

void PlayerState::HostFrame() {
    const float easing = Clock::Delta() * kAimRate;
    if (aiControlled && mind.turnToEnemy && !isCatched)
        Object().SetRotation(Lerp(Rotation(), mind.finalRotation, easing));
    if (aiControlled && mind.lerpLookDir)
        animator->SetFloat("lookDirection", Lerp(animator->GetFloat("lookDirection"), mind.lookDir, easing));
    AnimAndNav();
}

void PlayerState::AnimAndNav() {
    if (MatchHasEnded()) return ClearPose();
    isCatched = isCatched && catchingEnemy && catchingEnemy->GetCatchState();
    animator->SetBool("catched", isCatched);
    nav->isStopped = isCatched;
    if (isCatched) return;

    if (nav->Enabled() && aiControlled) AnimateWalk();
    if (IsPending<&PlayerState::ResetSpecialIdleState>() &&
        std::ranges::any_of(kActivities, [this](auto flag) { return animator->GetBool(flag); }))
        ResetSpecialIdleState();
    if (nav->Enabled()) ChooseDestination();
}

bool PlayerState::Hurries() const {
    return !mind.enemyDetected && Distance(Position(), destinationTemp) > kRunDistance;
}

void PlayerState::AnimateWalk() const {
    const bool moves = Length(nav->Velocity()) >= kStandingSpeed, runs = moves && Hurries(), walks = moves && !runs;
    animator->SetBool("run", runs);
    animator->SetBool("aimming", moves ? walks : mind.enemyDetected);
    if (!runs) animator->SetBool("huWalkShake", walks);
    const std::string_view current = walks ? GaitFor(Object().Forward(), Flat(nav->Velocity())) : "";
    for (const auto gait : kGaits) animator->SetBool(gait, gait == current);
}

void PlayerState::ChooseDestination() {
    if (!WaveRuns() || UnitsAreFrozen()) return WalkTo(Position());
    // A squad that follows a player does not wait for one of its soldiers.
    const bool holds = mind.isChecking && groupAIEnabled;
    WalkTo(mind.isBacking ? mind.targetPosition : holds ? Position() : groupPos);
    nav->speed = Hurries() ? kRunSpeed : kWalkSpeed;
}

void PlayerState::SetSpecialIdleState() {
    const bool aims = Random::Range(0, 2) == 1;
    animator->SetBool(aims ? "idleAim" : "idleCheck", true);
    Restart<&PlayerState::ResetSpecialIdleState>(aims ? kIdleAimLasts : kIdleCheckLasts);
}

void PlayerState::ResetSpecialIdleState() {
    animator->SetBool("idleAim", false);
    animator->SetBool("idleCheck", false);
}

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
// The agent's speed while `Hurries` holds; otherwise `ChooseDestination` sets the walking speed.
constexpr float kRunSpeed = 7;
/// It runs to a destination that is farther than this, unless it sees a zombie.
constexpr float kRunDistance = 20;
// Below this speed the soldier counts as standing, so a slight drift of the agent starts no walk.
constexpr float kStandingSpeed = 0.1f;
constexpr float kForwardAngle = 45, kBackwardAngle = 135;

constexpr Seconds kHandBackDelay = 0.01s, kHandBackScanPeriod = 0.5s;
constexpr Seconds kIdleAimLasts = 3s, kIdleCheckLasts = 2.5s;

const Animator::Parameter kLookDirection("lookDirection"), kCatched("catched"), kRun("run"), kAimming("aimming"),
    kWalkShake("huWalkShake");
const Animator::Parameter kReload("huReload"), kMelee("melee"), kDead("huDead"), kIdleAim("idleAim"),
    kIdleCheck("idleCheck");
const Animator::Parameter kWalk("walk"), kWalkLeft("walkLeft"), kWalkRight("walkRight"), kWalkBack("walkBack");
const Animator::Parameter kGaits[] = {kWalk, kWalkLeft, kWalkRight, kWalkBack};
const Animator::Parameter kActivities[] = {kReload, kMelee, kRun, kAimming, kDead, kWalkShake};

// The angle has no sign, so between 45 and 135 degrees the side comes from the cross product:
// facing +z and heading +x gives a y of 1, a walk to the right.
Animator::Parameter GaitFor(Vector3 forward, Vector3 heading) {
    const float angle = Angle(forward, heading);
    if (angle <= kForwardAngle) return kWalk;
    if (angle >= kBackwardAngle) return kWalkBack;
    return Cross(forward, heading).y < 0 ? kWalkLeft : kWalkRight;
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

// Runs a moment after the handover. Only the host's copy gets its agent and its scan back.
void PlayerState::NavEnable() {
    aiControlled = true;
    Object().tag = Tag::kAI;
    if (!isServerCtrl) return;
    nav->SetEnabled(true);
    // `WalkTo` skips a destination it has already given, so the remembered one is cleared for the
    // re-enabled agent to get its next.
    destinationTemp = kZero;
    Cancel<&PlayerState::EnemyDetect>();
    Every<&PlayerState::EnemyDetect>(0.001s, kHandBackScanPeriod);
}

void PlayerState::HostFrame() {
    // The share of the remaining gap to close in this frame: at 60 frames a second, 6 / 60 = 0.1.
    // The scan sets the goals only now and then, and this smooths the way to them.
    const float easing = Clock::Delta() * kAimRate;
    if (aiControlled && mind.turnToEnemy && !isCatched)
        Object().SetRotation(Lerp(Rotation(), mind.finalRotation, easing));
    if (aiControlled && mind.lerpLookDir)
        animator->SetFloat(kLookDirection, Lerp(animator->GetFloat(kLookDirection), mind.lookDir, easing));
    AnimAndNav();
}

void PlayerState::AnimAndNav() {
    if (MatchHasEnded()) return ClearPose();
    // The hold ends as soon as the zombie is gone or no longer reports the catch.
    isCatched = isCatched && catchingEnemy && catchingEnemy->GetCatchState();
    animator->SetBool(kCatched, isCatched);
    nav->isStopped = isCatched;
    if (isCatched) return;

    if (nav->Enabled() && aiControlled) AnimateWalk();
    if (IsPending<&PlayerState::ResetSpecialIdleState>() &&
        std::ranges::any_of(kActivities, [this](auto flag) { return animator->GetBool(flag); }))
        ResetSpecialIdleState();
    if (nav->Enabled()) ChooseDestination();
}

// The run animation and the running speed both ask this, so they agree. A destination 25 away
// means running, until a zombie is detected.
bool PlayerState::Hurries() const {
    return !mind.enemyDetected && Distance(Position(), destinationTemp) > kRunDistance;
}

void PlayerState::AnimateWalk() const {
    const bool moves = Length(nav->Velocity()) >= kStandingSpeed, runs = moves && Hurries(), walks = moves && !runs;
    animator->SetBool(kRun, runs);
    // Standing, it aims only at a detected zombie; walking, it aims in any case; running, it never
    // does.
    animator->SetBool(kAimming, moves ? walks : mind.enemyDetected);
    if (!runs) animator->SetBool(kWalkShake, walks);
    // An empty gait equals none of the four, so the loop clears them all when the soldier stands
    // or runs.
    const auto current = walks ? std::optional(GaitFor(Object().Forward(), Flat(nav->Velocity()))) : std::nullopt;
    for (const auto gait : kGaits) animator->SetBool(gait, gait == current);
}

void PlayerState::ChooseDestination() {
    // Its own position as the destination keeps it where it is.
    if (!WaveRuns() || UnitsAreFrozen()) return WalkTo(Position());
    // A squad that follows a player does not wait for one of its soldiers.
    const bool holds = mind.isChecking && groupAIEnabled;
    // Backing away comes before holding still, and holding before the squad's wish.
    WalkTo(mind.isBacking ? mind.targetPosition : holds ? Position() : groupPos);
    // This must follow `WalkTo`, because `Hurries` measures the way to the destination just set.
    nav->speed = Hurries() ? kRunSpeed : kWalkSpeed;
}

void PlayerState::SetSpecialIdleState() {
    const bool aims = Random::Range(0, 2) == 1;
    animator->SetBool(aims ? kIdleAim : kIdleCheck, true);
    Restart<&PlayerState::ResetSpecialIdleState>(aims ? kIdleAimLasts : kIdleCheckLasts);
}

void PlayerState::ResetSpecialIdleState() {
    animator->SetBool(kIdleAim, false);
    animator->SetBool(kIdleCheck, false);
}

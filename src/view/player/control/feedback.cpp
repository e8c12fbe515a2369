// What the player sees and feels of the soldier: recoil, running, wounds, slime and being held.

#include "combat/sound_effects.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "match/data_temp.h"
#include "player/camera_collider.h"
#include "player/control/player_control.h"
#include "player/reticle.h"
#include "units/player_state.h"

namespace {

constexpr Seconds kDamageFlash = 0.2s;

/// Recoil acts between these pitches, and returns a step at a time, but not below the lower one.
constexpr float kHighestKick = -30, kLowestKick = 60;
constexpr float kReturnStep = 0.2f;
constexpr Seconds kReturnInterval = 0.02s;

constexpr float kRunSpeed = 6.5f;
constexpr float kRunFieldOfView = 70;
// The shares of the remaining way that are covered in a second.
constexpr float kZoomRate = 5, kShakeRate = 30, kSettleRate = 15;
constexpr int kShakeDegrees = 5;

RandomSource chance(0x5AA4E);

}  // namespace

// Runs every frame and compares the health with the value seen last. The exchange stores the new
// value whatever the outcome, so healing only moves the mark and the next loss is measured from
// there. Health is rounded up, so 0.3 shows as 1, and a value below zero shows as 0.
void PlayerControl::FlashDamage() {
    if (!Soldier()) return;
    hpDisplay->text = std::to_string(std::max(CeilToInt(playerState->hp), 0));
    if (playerState->hp < std::exchange(playerHpCurrent, playerState->hp)) {
        damagedUI->SetActive(true);
        SoundEffects::singleton->PlaySoundEffect("damaged");
        // A second wound within the 0.2 s restarts the time. Without the cancel, the first wound's
        // timer would hide the flash of the second too early.
        Cancel<&PlayerControl::DamagedUIDisable>();
        After<&PlayerControl::DamagedUIDisable>(kDamageFlash);
    }
}

void PlayerControl::DamagedUIDisable() { damagedUI->SetActive(false); }

// Lifts the view at once and leaves the way back to `RecoilReturning`. A recoil of 3 gives 15
// steps of 0.2 degrees, one every 0.02 s, so the view is down again after about 0.3 s. Steps left
// from an earlier shot are replaced, not added to, so quick fire climbs.
void PlayerControl::RecoilForce(int recoil) {
    // A hair's allowance, because a view that was clamped to the limit reads back a rounding off it.
    if (Pitch() >= kHighestKick - 0.001f && Pitch() <= kLowestKick) SetPitch(Pitch() - static_cast<float>(recoil));
    recoilStepsLeft = RoundToInt(static_cast<float>(recoil) / kReturnStep);
    Cancel<&PlayerControl::RecoilReturning>();
    Every<&PlayerControl::RecoilReturning>(0.001s, kReturnInterval);
    reticle->Kick(recoil);
}

void PlayerControl::RecoilReturning() {
    // The last step cancels the timer but is still taken below, so 15 steps return the full 3
    // degrees.
    if (--recoilStepsLeft <= 0) Cancel<&PlayerControl::RecoilReturning>();
    if (animator && Pitch() + kReturnStep <= kLowestKick) SetPitch(Pitch() + kReturnStep);
}

void PlayerControl::ShowHitmarker(bool isHeadshot) { reticle->ShowHit(isHeadshot); }

void PlayerControl::RunEffect() {
    if (playerCatched) return ShakeCamera();
    const bool running = !IsAiming() && animator && animator->GetBool("run");
    // Written anew each frame, which would wipe out the slowness of the slime, hence the check.
    if (Soldier() && !slimed) playerState->speedCurrent = running ? kRunSpeed : playerState->speedDefault;
    if (!IsAiming())
        cameraComponent->fieldOfView =
            Lerp(cameraComponent->fieldOfView, running ? kRunFieldOfView : CameraCollider::kFieldOfView,
                 Clock::Delta() * kZoomRate);
    SceneObject& camera = cameraComponent->Object();
    // Brings the camera back to rest on its rig after a shake; the rig itself is turned elsewhere.
    camera.SetLocalRotation(Lerp(camera.LocalRotation(), kNoRotation, Clock::Delta() * kSettleRate));
}

// Heads for one random tilt until it is within 0.2 degrees, then draws the next. At 60 frames a
// second, each frame covers half of what remains.
void PlayerControl::ShakeCamera() {
    constexpr float kArrived = 0.2f;
    SceneObject& camera = cameraComponent->Object();
    if (Angle(camera.LocalRotation(), Euler(cameraShakeTargetV3)) <= kArrived)
        cameraShakeTargetV3 = Vector3(chance.Range(0, kShakeDegrees), chance.Range(0, kShakeDegrees), 0);
    camera.SetLocalRotation(Lerp(camera.LocalRotation(), Euler(cameraShakeTargetV3), Clock::Delta() * kShakeRate));
}

void PlayerControl::CheckPlayerCatched() {
    // Worked out afresh each frame, so the hold ends by itself when the soldier is freed or lost.
    playerCatched = Soldier() && playerState->isCatched;
    if (!playerCatched) return;
    playerTransform->SetPosition(playerState->catchingEnemyPos2);
    // Level, or the soldier would walk away tilted once it is free.
    playerTransform->LookAt(playerTransform->Position() +
                            Flat(playerState->catchingEnemyPos1 - playerTransform->Position()));
}

void PlayerControl::SetAnimatorFlag(const char* name, bool on) {
    if (animator) animator->SetBool(name, on);
}

void PlayerControl::ReloadAnim() { SetAnimatorFlag("huReload", true); }

void PlayerControl::ReloadAnimStop() { SetAnimatorFlag("huReload", false); }

void PlayerControl::SetAimState(bool state) { SetAnimatorFlag("aimming", state); }

void PlayerControl::ShootAction() {
    if (animator) animator->Play("Hu_Shooting");
}

void PlayerControl::MucusUIEnable() {
    slimed = true;
    ShowMucus();
}

void PlayerControl::MucusUIDisable() {
    slimed = false;
    ShowMucus();
}

// Slime and frost share one panel, which has to stay active while either holds. Both are read
// here, so the end of one does not hide the other.
void PlayerControl::ShowMucus() {
    const bool freezing = DataTemp::dataTemp->freezing;
    mucusedUI->SetActive(slimed || freezing);
    mucusedUI->Find("Slime")->SetActive(slimed);
    mucusedUI->Find("Frost")->SetActive(freezing);
}

void PlayerControl::EnableNukeEffectUI() { nukeEffectUI->SetActive(true); }

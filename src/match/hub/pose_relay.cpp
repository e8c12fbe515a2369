/*
 * Takes the pose that a player reports and eases the visible soldier towards it. The commands only
 * store values that pass the plausibility check; a refused value leaves the last one standing.
 * Each frame then moves the body and feeds the animator from the stored pose, so the motion does
 * not depend on how often reports arrive.
 */
#include "engine/animation/animator.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/hub/plausible.h"
#include "units/unit_sync.h"

namespace {

/// From this far away the soldier jumps to where its player has it.
constexpr float kJumpDistance = 5;
constexpr float kEasingRate = 10;

}  // namespace

void NetworkPlayerCtrl::CmdSetPlayerPosition(std::uint32_t playerID, Vector3 playerPos) {
    // The id comes from the caller, so it must match this object's own before the camera position
    // is set.
    if (playerID == NetId() && IsPlausible(playerPos)) DataTemp::dataTemp->SetPlayerCameraPos(playerID, playerPos);
}

void NetworkPlayerCtrl::CmdClientPlayerSyncPos(Vector3 pos, float /*syncDeltaTime*/, bool /*aimming*/) {
    if (IsPlausible(pos)) pose.unitPos = pos;
}

void NetworkPlayerCtrl::CmdClientPlayerSyncRot(Quaternion rot) {
    // Normalized because the frame code blends from it as a rotation.
    if (IsPlausible(rot)) pose.unitRot = Normalized(rot);
}

void NetworkPlayerCtrl::CmdClientPlayerSyncLD(float dir) {
    if (IsPlausible(dir)) pose.animLookDir = dir;
}

void NetworkPlayerCtrl::OnFrame() {
    if (!unitSyncScript || !unitSyncScript->obj || !unitSyncScript->animator) return;
    SceneObject& body = *unitSyncScript->obj;
    // The share of the remaining gap closed this frame: at 0.02 seconds it is 0.2, so a gap of 1
    // shrinks to 0.8.
    const float blend = Clock::Delta() * kEasingRate;
    const bool isNear = Distance(body.Position(), pose.unitPos) < kJumpDistance;
    // Only the position jumps; the rotation is eased at any distance.
    body.SetPose(isNear ? Lerp(body.Position(), pose.unitPos, blend) : pose.unitPos,
                 Lerp(body.Rotation(), pose.unitRot, blend));

    Animator& animator = *unitSyncScript->animator;
    animator.SetFloat("lookDirection", Lerp(animator.GetFloat("lookDirection"), pose.animLookDir, blend));
    animator.SetBool("walk", pose.animWalk);
    animator.SetBool("walkLeft", pose.animWalkLeft);
    animator.SetBool("walkRight", pose.animWalkRight);
    animator.SetBool("walkBack", pose.animWalkBack);
    animator.SetBool("run", pose.animRun);
    animator.SetBool("aimming", pose.animAimming);
    animator.SetBool("melee", pose.animMelee);
}

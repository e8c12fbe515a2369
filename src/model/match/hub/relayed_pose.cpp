/*
 * Moves a soldier's body and animator towards the reported pose, one frame at a time. Place,
 * rotation and look direction are blended, while the walk, run, aim and melee flags are switched
 * at once.
 */
#include "match/hub/relayed_pose.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace {

/// From this far away the soldier jumps to where its player has it.
constexpr float kJumpDistance = 5;
constexpr float kEasingRate = 10;

const Animator::Parameter kLookDirection("lookDirection");
const Animator::Parameter kWalk("walk");
const Animator::Parameter kWalkLeft("walkLeft");
const Animator::Parameter kWalkRight("walkRight");
const Animator::Parameter kWalkBack("walkBack");
const Animator::Parameter kRun("run");
const Animator::Parameter kAimming("aimming");
const Animator::Parameter kMelee("melee");

}  // namespace

void RelayedPose::EaseTowards(SceneObject& body, Animator& animator, float delta) const {
    // The share of the remaining gap that this frame closes: at 0.02 seconds it is 0.2, so a body
    // 1 unit away moves 0.2.
    const float blend = delta * kEasingRate;
    const bool isNear = Distance(body.Position(), unitPos) < kJumpDistance;
    // Only the place jumps when the body is far off; the rotation is eased in both cases.
    body.SetPose(isNear ? Lerp(body.Position(), unitPos, blend) : unitPos, Lerp(body.Rotation(), unitRot, blend));

    animator.SetFloat(kLookDirection, Lerp(animator.GetFloat(kLookDirection), animLookDir, blend));
    animator.SetBool(kWalk, animWalk);
    animator.SetBool(kWalkLeft, animWalkLeft);
    animator.SetBool(kWalkRight, animWalkRight);
    animator.SetBool(kWalkBack, animWalkBack);
    animator.SetBool(kRun, animRun);
    animator.SetBool(kAimming, animAimming);
    animator.SetBool(kMelee, animMelee);
}

#include "match/hub/relayed_pose.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace {

/// From this far away the soldier jumps to where its player has it.
constexpr float kJumpDistance = 5;
constexpr float kEasingRate = 10;

}  // namespace

void RelayedPose::EaseTowards(SceneObject& body, Animator& animator, float delta) const {
    const float blend = delta * kEasingRate;
    const bool isNear = Distance(body.Position(), unitPos) < kJumpDistance;
    body.SetPose(isNear ? Lerp(body.Position(), unitPos, blend) : unitPos, Lerp(body.Rotation(), unitRot, blend));

    animator.SetFloat("lookDirection", Lerp(animator.GetFloat("lookDirection"), animLookDir, blend));
    animator.SetBool("walk", animWalk);
    animator.SetBool("walkLeft", animWalkLeft);
    animator.SetBool("walkRight", animWalkRight);
    animator.SetBool("walkBack", animWalkBack);
    animator.SetBool("run", animRun);
    animator.SetBool("aimming", animAimming);
    animator.SetBool("melee", animMelee);
}

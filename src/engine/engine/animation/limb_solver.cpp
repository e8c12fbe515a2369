/*
 * Finds the middle joint by the law of cosines in the plane of goal and pole, then turns each bone
 * so that its -Y runs along its segment.
 */
#include "engine/animation/limb_solver.h"

#include <algorithm>

LimbPose SolveLimb(const Limb& limb, Vector3 goal, Vector3 pole) {
    constexpr float kSlack = 0.001f;
    const float upper = limb.upperLength;
    const float lower = limb.lowerLength;
    const float reach = std::clamp(Length(goal), std::abs(upper - lower) + kSlack, upper + lower - kSlack);

    Vector3 along = Normalized(goal);
    if (along == kZero) along = kDown;
    Vector3 outward = Normalized(ProjectOnPlane(pole, along));
    if (outward == kZero) outward = LookRotation(along) * kUp;

    // Two bones of length 1 with the goal 1 away give 0.5 along and 0.87 outward. The slack in
    // `reach` keeps this divisor above zero when equal bones have their goal at the root.
    const float toJoint = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    const Vector3 joint = along * toJoint + outward * std::sqrt(std::max(0.0f, upper * upper - toJoint * toJoint));
    const Vector3 hinge = Cross(outward, along) * (limb.bendsLikeKnee ? 1.0f : -1.0f);
    const auto pointing = [&](Vector3 direction) {
        const Vector3 up = -Normalized(direction);
        return glm::quat_cast(glm::mat3(hinge, up, Cross(hinge, up)));
    };
    return {pointing(joint), pointing(along * reach - joint)};
}

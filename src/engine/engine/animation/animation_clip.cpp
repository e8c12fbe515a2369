/*
 * Samples a movement into evenly spaced poses, then adds a weighted mix of two neighbouring ones
 * to a sum, so that several clips can blend.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace {

constexpr float kPosesPerSecond = 30;

inline void Add(const BonePose& pose, float weight, BonePose& sum) {
    sum.position += pose.position * weight;
    // A rotation and its negative are the same turn; only the nearer of the two averages well.
    sum.rotation += pose.rotation * (glm::dot(sum.rotation, pose.rotation) < 0 ? -weight : weight);
}

}  // namespace

AnimationClip::AnimationClip(Seconds duration, Wrap wrap, const Poser& poser) : duration(duration), wrap(wrap) {
    // A clip of 0.5 s gets 15 steps and so 16 poses. At least one step means two poses, which
    // Accumulate needs for its pair.
    const int steps = std::max(1, CeilToInt(duration.count() * kPosesPerSecond));
    for (int i = 0; i <= steps; ++i) poses.push_back(poser(static_cast<float>(i) / static_cast<float>(steps)));
}

void AnimationClip::Accumulate(float phase, float weight, std::span<BonePose> sum) const {
    const float wrapped = wrap == Wrap::Loop ? Repeat(phase, 1) : Clamp01(phase);
    const float place = wrapped * static_cast<float>(poses.size() - 1);
    // At the end of a held clip of 16 poses, place is 15 but index stays 14, so share is 1 and the
    // last pose counts alone.
    const std::size_t index = std::min(static_cast<std::size_t>(place), poses.size() - 2);
    const float share = place - static_cast<float>(index);
    const SkeletonPose& before = poses[index];
    const SkeletonPose& after = poses[index + 1];
    for (std::size_t bone = 0; bone < std::min(sum.size(), before.size()); ++bone) {
        Add(before[bone], weight * (1 - share), sum[bone]);
        Add(after[bone], weight * share, sum[bone]);
    }
}

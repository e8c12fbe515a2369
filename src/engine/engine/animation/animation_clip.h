#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/clock.h"

/// Where a bone is, relative to its parent.
struct BonePose {
    Vector3 position = kZero;
    Quaternion rotation = kNoRotation;
};

/// One entry for each bone of a skeleton.
using SkeletonPose = std::vector<BonePose>;

/// A movement of a whole skeleton, kept as evenly spaced poses.
class AnimationClip {
public:
    enum class Wrap { Loop, HoldEnd };
    /// Gives the pose at a phase from 0 to 1.
    using Poser = std::function<SkeletonPose(float phase)>;

    /// Samples `poser` at about 30 poses a second. `duration` must be above 0.
    AnimationClip(Seconds duration, Wrap wrap, const Poser& poser);

    Seconds Duration() const { return duration; }

    /// Adds `weight` times the pose at `phase` to `sum`, whose rotations are to be normalised once all is added.
    void Accumulate(float phase, float weight, std::span<BonePose> sum) const;

private:
    Seconds duration;
    Wrap wrap;
    std::vector<SkeletonPose> poses;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

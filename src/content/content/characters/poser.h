#pragma once

#include <functional>
#include <initializer_list>

#include "content/characters/skeleton.h"

namespace art {

/// How legs carry a body.
struct Gait {
    /// Where it is heading, in degrees from straight ahead.
    float heading = 0;
    /// How far a foot travels while it is on the ground, and for what share of the cycle it is.
    float stride = 0.9f;
    float contact = 0.4f;
    /// How high a foot swings.
    float lift = 0.25f;
    /// How far each foot is from the middle.
    float straddle = 0.1f;
    /// Where hips, knees and toes point, in degrees.
    float facing = 0;
    /// 0 to 1: how much the right leg is dragged.
    float limp = 0;
};

/// Builds one pose, parents first. Places are in the body's space, before scaling.
class Poser {
public:
    Poser(const Physique& physique, int boneCount);

    /// Moves the hips from their rest, and turns them.
    void Hips(Vector3 offset, Vector3 eulerAngles = {});
    /// Relative to the bone's parent.
    void Turn(int bone, Vector3 eulerAngles);
    void Set(int bone, BonePose local) { pose[bone] = local; }
    /// Relative to the body.
    void Face(int bone, Vector3 eulerAngles);
    void Put(int bone, Vector3 position, Vector3 eulerAngles);
    BonePose Where(int bone) const;

    void Foot(const Side& side, Vector3 ankle, Vector3 eulerAngles, Vector3 kneeToward);
    /// Flat on the ground at (x, z), with the toes `yaw` degrees from straight ahead.
    void Plant(const Side& side, Vector2 place, float yaw);
    /// Both feet, at a phase of the cycle; the left lands at 0.
    void Step(const Gait& gait, float phase);
    void Reach(const Side& side, Vector3 palm, Vector3 elbowToward);
    /// An arm by angles from hanging: forward, outward, and the elbow's bend.
    void Swing(const Side& side, float forward, float outward, float bend);

    SkeletonPose Finish() const;

private:
    void Bend(int upperBone, const Limb& limb, Vector3 goal, Vector3 pole);
    void Orient(int bone, Quaternion rotation);

    Physique physique;
    SkeletonPose pose;
};

/// Where a limb that steps is, along its way (x) and above the ground (y).
Vector2 StepPath(const Gait& gait, float phase);

/// Makes the clips of one body from functions of the phase.
struct ClipMaker {
    using Movement = std::function<void(Poser&, float phase)>;

    Physique physique;
    int boneCount;

    ClipPtr Loop(Seconds duration, const Movement& movement) const;
    ClipPtr Once(Seconds duration, const Movement& movement) const;
    /// For an additive layer: all bones start from no offset at all, and only `Turn` and `Set` make sense.
    ClipPtr Offsets(Seconds duration, const Movement& movement) const;
};

template <class Value>
struct Key {
    float phase;
    Value value;
};

/// Eases from key to key.
float Curve(float phase, std::initializer_list<Key<float>> keys);
Vector3 Path(float phase, std::initializer_list<Key<Vector3>> keys);
/// A sine of `cycles` periods, delayed by `lag` of a period.
float Sway(float phase, float cycles = 1, float lag = 0);

}  // namespace art

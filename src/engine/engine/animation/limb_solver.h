#pragma once

#include "engine/math/vector.h"

/// A limb of two bones that each run along their own -Y.
struct Limb {
    float upperLength;
    float lowerLength;
    /// The middle joint sticks out toward the bones' +Z, as a knee does, and not toward -Z, as an elbow does.
    bool bendsLikeKnee;
};

/// The rotations of a limb's bones, both in the space in which its goal was given.
struct LimbPose {
    Quaternion upper;
    Quaternion lower;
};

/// Bends a limb so that its end lies at `goal`, measured from its root, and its middle joint points toward `pole`. For
/// a goal out of reach it points there, stretched.
LimbPose SolveLimb(const Limb& limb, Vector3 goal, Vector3 pole);

#pragma once

#include "engine/math/vector.h"

class Animator;
class SceneObject;

/// A remote player's soldier as its owner last reported it. The host eases the soldier's body towards it each frame,
/// and the unit's record takes the pose on to the other players.
struct RelayedPose {
    Vector3 unitPos;
    Quaternion unitRot = kNoRotation;
    float animLookDir = 0;
    bool animWalk = false;
    bool animWalkLeft = false;
    bool animWalkRight = false;
    bool animWalkBack = false;
    bool animRun = false;
    bool animAimming = false;
    bool animMelee = false;

    /// One frame of `delta` seconds. A body that is far from the reported place jumps there.
    void EaseTowards(SceneObject& body, Animator& animator, float delta) const;
};

#pragma once

#include <array>

#include "engine/math/vector.h"

class Animator;
class NetworkPlayerCtrl;
class SceneObject;

/// Tells the host how a client's soldier stands. It sends only what has changed, so a still soldier costs nothing.
class PoseRelay {
public:
    void Send(NetworkPlayerCtrl& hub, const SceneObject& soldier, const Animator& animator, float secondsSinceLast,
              bool aimming);

private:
    // As last sent.
    Vector3 unitPos;
    Quaternion unitRot = kNoRotation;
    float animLookDir = 0;
    std::array<bool, 7> animFlags{};
};

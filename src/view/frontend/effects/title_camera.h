#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Carries the camera along its way points while the figures raise their weapons one after the other.
class CameraAnimation : public Component {
public:
    /// Metres a second.
    float speed = 1;
    std::vector<Vector3> wayPoints;
    /// Objects with an animator.
    std::vector<Ref<SceneObject>> animObjects;

private:
    void OnStart() override;
    void OnFrame() override;
    void RaiseNextWeapon();

    std::size_t pointIndex = 0;
    std::size_t animatorIndex = 0;
    float startTime = 0;
};

/// Puts the camera in one of the poses below `target`, at random.
class CameraRandomPos : public Component {
public:
    Ref<SceneObject> target;

private:
    void OnStart() override;
};

/// Swings the camera slowly to either side of the way it faced at first.
class CameraRotate : public Component {
public:
    /// Takes the present yaw as the middle of the swing.
    void ResetQuaternion() { startRotation = Object().EulerAngles().y; }

private:
    void OnWake() override { ResetQuaternion(); }
    void OnFrame() override;

    float startRotation = 0;
    float rotateDir = 1;
};

/*
 * Three separate ways to move a camera: along way points, to a random pose, and in a slow swing.
 * CameraRandomPos also works with a CameraRotate on the same object, whose swing has to be centred
 * on the new pose.
 */
#include "frontend/effects/title_camera.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"

namespace {

constexpr Seconds kFirstRaise = 0.1s;
constexpr Seconds kRaisePeriod = 0.16s;
constexpr float kSwingDegrees = 10;
constexpr float kSwingDegreesPerSecond = 2;

// Lists each child before its own children, at any depth; the parent itself is left out.
void CollectDescendants(const SceneObject& parent, std::vector<Ref<SceneObject>>& found) {
    for (const auto& child : parent.Children()) {
        found.push_back(child);
        CollectDescendants(*child, found);
    }
}

}  // namespace

void CameraAnimation::OnStart() {
    startTime = Clock::Now();
    Every<&CameraAnimation::RaiseNextWeapon>(kFirstRaise, kRaisePeriod);
}

void CameraAnimation::OnFrame() {
    // Adding 1 on the left, rather than subtracting it from the size, keeps an empty list from
    // wrapping around.
    if (pointIndex + 1 >= wayPoints.size()) return;
    const Vector3 from = wayPoints[pointIndex];
    const Vector3 to = wayPoints[pointIndex + 1];
    const float travelled = (Clock::Now() - startTime) * speed;
    // The distance becomes a share of the leg: 2 along a leg of 8 gives 0.25.
    Object().SetPosition(Lerp(from, to, InverseLerp(0, Distance(from, to), travelled)));
    if (travelled < Distance(from, to)) return;
    ++pointIndex;
    startTime = Clock::Now();
}

void CameraAnimation::RaiseNextWeapon() {
    if (animatorIndex >= animObjects.size()) return Cancel<&CameraAnimation::RaiseNextWeapon>();
    animObjects[animatorIndex++]->Get<Animator>()->SetBool("aimming", true);
}

void CameraRandomPos::OnStart() {
    std::vector<Ref<SceneObject>> poses;
    CollectDescendants(*target, poses);
    if (poses.empty()) return;
    const auto pose = poses[Random::Range(0, static_cast<int>(poses.size()))];
    Object().SetPose(pose->Position(), pose->Rotation());
    // Without this the swing would stay centred on the yaw from before the move.
    if (const auto swing = Object().Get<CameraRotate>()) swing->ResetQuaternion();
}

void CameraRotate::OnFrame() {
    const float swung = DeltaAngle(startRotation, Object().EulerAngles().y);
    // The direction is set rather than flipped, so several frames beyond the limit do not make it
    // jitter.
    if (swung > kSwingDegrees) rotateDir = -1;
    if (swung < -kSwingDegrees) rotateDir = 1;
    Object().SetRotation(AngleAxis(rotateDir * kSwingDegreesPerSecond * Clock::Delta(), kUp) * Rotation());
}

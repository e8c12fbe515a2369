/*
 * Turns touch points into the two inputs of the controls: an offset from where the left thumb came
 * down, and the right thumb's way since its last step.
 */
#include "player/control/touch_stick.h"

#include <utility>

namespace {

// In pixels.
constexpr float kDeadZone = 10;
constexpr float kKnobTravel = 80;
constexpr float kJump = 300;

}  // namespace

void TouchStick::Attach(SceneObject& knobObject, SceneObject& ringObject) {
    knob = knobObject;
    ring = ringObject;
}

void TouchStick::Begin(Vector2 point) {
    center = point;
    ring->SetPosition({point, 0});
}

void TouchStick::ShowRing() { ring->SetActive(true); }

std::optional<Vector2> TouchStick::Push(Vector2 point) {
    if (!center) Begin(point);
    const Vector2 offset = point - *center;
    if (Length(offset) <= kDeadZone) return std::nullopt;
    knob->SetPosition(Vector3(*center, 0) + ClampLength({offset, 0}, kKnobTravel));
    // Unclamped: at 200 pixels the knob stops at 80 but 200 is returned.
    return offset;
}

void TouchStick::Release() {
    if (center) knob->SetPosition({*center, 0});
    ring->SetActive(false);
}

Vector2 LookDrag::Step(Vector2 point) {
    // The anchor follows a jump too, or every later step would be one.
    const Vector2 way = point - std::exchange(anchor, point);
    if (way == Vector2(0) || Length(way) >= kJump) return {};
    // A drag's first 12 pixels count as 1, the next 12 in full.
    return std::exchange(underWay, true) ? way : Normalized(way);
}

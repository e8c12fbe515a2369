#pragma once

#include "engine/physics/collider.h"

/// An upright capsule that is walked by hand: it slides along walls, climbs steps and slopes, and keeps to the ground
/// on the way down them. It has no gravity of its own, and is stopped by the layers that its own layer meets.
class CharacterController : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    float stepHeight = 0.5f;
    /// Degrees; steeper ground is a wall.
    float slopeLimit = 50;
    /// Whether other controllers are stopped by this one.
    bool blocksOthers = true;

    /// Moves the object as far along `motion` as it can go. Does nothing while the controller is not live.
    void Move(Vector3 motion);
    /// Whether the last move ended on walkable ground.
    bool IsGrounded() const { return grounded; }

    bool IsBody() const override { return true; }

private:
    bool grounded = false;
};

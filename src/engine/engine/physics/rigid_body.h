#pragma once

#include "engine/scene/component.h"

/// Moves its object under gravity, forces and contacts, in the shape of the first live collider on the same object.
/// Setting the object's pose places the body without sweeping. A body that is kinematic or inactive costs nothing, and
/// loses its velocity on becoming so.
class RigidBody : public Component {
public:
    explicit RigidBody(bool kinematic = false) : kinematic(kinematic) {}

    // These may change at any time.
    bool useGravity = true;
    /// The share of speed and of spin that is lost in a second, roughly.
    float drag = 0;
    float angularDrag = 0.05f;
    Vector3 velocity{0};
    /// Radians a second, about world axes.
    Vector3 angularVelocity{0};

    // These are taken up when the body starts to move.
    float mass = 1;
    float friction = 0.6f;
    /// 0 stops dead, 1 comes back at full speed.
    float bounciness = 0;
    /// Contacts do not turn the body.
    bool freezeRotation = false;
    /// For projectiles: however fast it flies, the body passes through nothing.
    bool sweeps = false;
    /// Shows the body between its last two steps in each frame, for one that a camera follows or that is seen in
    /// flight.
    bool interpolates = false;

    /// A kinematic body is moved only by its transform.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// Newtons, for the next physics step only: a force of 1000 gives 1 kg a speed of 20. Also on an inactive body,
    /// which then starts with that speed. Does nothing to a kinematic one.
    void AddForce(Vector3 force) { AddImpulse(force * kPhysicsStep.count()); }
    void AddImpulse(Vector3 impulse);
    /// At rest, and no longer simulated until something disturbs it.
    bool IsAsleep() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void StopMoving();

    bool kinematic;
};

/// Ties the body on this object to another at this object's origin, while both move freely.
class Joint : public Component {
public:
    Ref<RigidBody> connected;
    /// How far the object may turn about its own X, Y and Z axes from its rest, in degrees as `Euler` takes them. Y
    /// stays within 80 either way. Equal bounds lock an axis.
    Vector3 lowest{-30};
    Vector3 highest{30};

    /// This object's pose in the connected body's space when the joint woke.
    Vector3 RestPosition() const { return restPosition; }
    Quaternion RestRotation() const { return restRotation; }

private:
    void OnWake() override;

    Vector3 restPosition{0};
    Quaternion restRotation = kNoRotation;
};

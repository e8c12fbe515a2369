/*
 * Puts live bodies that are not kinematic into the world's simulation, takes them out with their
 * velocity cleared, and records the pose in which a joint wakes.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"
#include "engine/physics/world.h"

using physics::TheWorld;

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    if (kinematic) {
        StopMoving();
    } else if (IsLive()) {
        TheWorld().Bodies().Add(*this);
    }
}

void RigidBody::AddImpulse(Vector3 impulse) {
    // An impulse of 10 on a mass of 2 adds 5.
    if (!kinematic) velocity += impulse / mass;
}

bool RigidBody::IsAsleep() const { return TheWorld().Bodies().IsAsleep(*this); }

void RigidBody::OnEnable() {
    if (!kinematic) TheWorld().Bodies().Add(*this);
}

void RigidBody::OnDisable() {
    // A kinematic body was never added, or left on becoming so.
    if (!kinematic) StopMoving();
}

void RigidBody::StopMoving() {
    TheWorld().Bodies().Remove(*this);
    velocity = angularVelocity = kZero;
}

void Joint::OnWake() {
    if (!connected) return;
    restPosition = connected->Object().PointToLocal(Position());
    restRotation = Inverse(connected->Rotation()) * Rotation();
}

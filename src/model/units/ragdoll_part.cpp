#include "units/ragdoll_part.h"

#include "engine/physics/rigid_body.h"

namespace {

constexpr Seconds kPushTime = 0.1s;
constexpr float kPushForce = 200;

}  // namespace

void RagdollPart::AddForceToPart(Vector3 source, float /*damage*/) {
    forceDir = Normalized(Position() - source);
    stepsLeft = RoundToInt(kPushTime / kPhysicsStep);
    SetEnabled(true);
}

void RagdollPart::OnStep() {
    if (stepsLeft > 0) Object().Get<RigidBody>()->AddForce(forceDir * kPushForce);
    // Hundreds of bones are about, and few are ever pushed.
    if (--stepsLeft <= 0) SetEnabled(false);
}

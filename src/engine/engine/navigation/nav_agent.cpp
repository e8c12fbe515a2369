/*
 * Hands an agent's public calls to its walker, which exists only while the agent is live, so each
 * call tests for it first. The crowd takes the agent on when it is enabled.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/crowd.h"

using navigation::TheCrowd;
using Plan = navigation::Walker::Plan;

// Defaulted here because the header only forward-declares Walker, and unique_ptr needs the whole
// type to destroy one.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() { TheCrowd().Add(*this); }
void NavAgent::OnDisable() { TheCrowd().Remove(*this); }

void NavAgent::SetDestination(Vector3 point) {
    if (!walker || !IsFinite(point)) return;
    walker->destination = point;
    // A queued walker stays queued, so repeated calls with a moving target do not reset its state.
    if (walker->plan != Plan::Queued) walker->plan = Plan::Wanted;
}

bool NavAgent::IsPathPending() const {
    return walker && walker->IsWalking() && (walker->plan == Plan::Wanted || walker->plan == Plan::Queued);
}

void NavAgent::Warp(Vector3 point) {
    if (!walker || !IsFinite(point)) return;
    walker->destination.reset();
    walker->Place(TheCrowd().Mesh(), point);
}

Vector3 NavAgent::Velocity() const { return walker ? walker->velocity : kZero; }

bool NavAgent::IsOnMesh() const {
    if (!walker) return false;
    walker->FollowObject(TheCrowd().Mesh());
    return walker->IsOnMesh();
}

bool NavAgent::IsOnLink() const { return walker && walker->link; }

Vector3 NavAgent::LinkEnd() const { return IsOnLink() ? walker->link->end : Position(); }

void NavAgent::CompleteLink() {
    if (IsOnLink()) walker->CompleteLink(*TheCrowd().Mesh());
}

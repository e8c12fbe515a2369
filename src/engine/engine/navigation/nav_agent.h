#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace navigation {
class Crowd;
struct Walker;
}  // namespace navigation

/// Walks its object over the navigation mesh to a destination, giving way to other agents. It takes its place on the
/// mesh when it is enabled, and again whenever something else has moved the object. Switching it off forgets the
/// destination. All operations are harmless while it is off or has no mesh under it.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float acceleration = 30;
    /// Degrees a second at which the object turns into its direction of travel; 0 leaves its rotation alone.
    float angularSpeed = 360;
    /// It stops this far short of the destination.
    float stoppingDistance = 0;
    /// The room that it keeps from other agents.
    float radius = 0.45f;
    bool avoidsOthers = true;
    /// Holds the agent where it is, keeping its destination.
    bool isStopped = false;
    /// While false the agent neither moves the object nor follows it, and still counts as on the mesh.
    bool drivesPosition = true;
    /// When false the agent waits at the start of a link, leaving its object alone, until `CompleteLink`.
    bool crossesLinks = true;

    /// An unreachable destination is approached as nearly as possible.
    void SetDestination(Vector3 point);
    /// The way to the destination is still to be searched for, in one of the next frames.
    bool IsPathPending() const;
    /// Puts the object on the mesh at or near `point` and forgets the destination.
    void Warp(Vector3 point);
    Vector3 Velocity() const;
    /// Also on a link.
    bool IsOnMesh() const;

    bool IsOnLink() const;
    /// The far end of the link that the agent is on.
    Vector3 LinkEnd() const;
    /// Puts an agent that is on a link at its far end.
    void CompleteLink();

private:
    friend class navigation::Crowd;
    void OnEnable() override;
    void OnDisable() override;

    /// Only while live, so that pooled agents stay small.
    std::unique_ptr<navigation::Walker> walker;
};

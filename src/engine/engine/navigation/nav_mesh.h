#pragma once

#include <optional>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

struct NavPath {
    /// From the start to the end, both on the mesh; never empty.
    std::vector<Vector3> corners;
    /// False when the path ends short, at the reachable point nearest to the goal.
    bool complete = false;

    float Length() const;
};

/// Queries on the scene's navigation mesh. Without one they find nothing.
namespace NavMesh {

/// The walker that the mesh is made for: it keeps this far from walls and needs this much headroom.
constexpr float kWalkerRadius = 0.5f;
constexpr float kWalkerHeight = 2;
constexpr float kWalkerStep = 0.5f;
constexpr float kWalkerSlope = 48;

/// Nothing when either end has no mesh within a few metres. The path follows the lie of the land: it takes links, and
/// passes through run-time obstacles, which stop only agents.
std::optional<NavPath> FindPath(Vector3 from, Vector3 to);
/// The same, but round run-time obstacles, as an agent would walk.
std::optional<NavPath> FindOpenPath(Vector3 from, Vector3 to);
/// Walks straight from `from` towards `to`: the point at which the mesh or an obstacle's edge stops the walk, or
/// nothing when the way is clear. A start that is off the mesh is stopped where it is.
std::optional<Vector3> Raycast(Vector3 from, Vector3 to);
/// The nearest point of the mesh within `range` and outside all obstacles, or nothing.
std::optional<Vector3> NearestPoint(Vector3 point, float range);

}  // namespace NavMesh

/// Bakes the scene's navigation mesh when it wakes, and takes it away when it is destroyed. The ground is made of the
/// solid colliders on `layers` that are switched on below its object, except those at or below a `NavObstacle`. The
/// `NavLink`s below it join that ground.
class NavSurface : public Component {
public:
    explicit NavSurface(LayerMask layers) : layers(layers) {}

private:
    void OnWake() override;
    void OnDestroy() override;

    LayerMask layers;
};

/// A drop or leap between two places that the ground does not join. Its ends lie within a metre of the mesh and at most
/// 20 m apart.
class NavLink : public Component {
public:
    /// In the object's space.
    NavLink(Vector3 start, Vector3 end, bool bothWays = false) : start(start), end(end), bothWays(bothWays) {}

    Vector3 start;
    Vector3 end;
    bool bothWays;
};

/// A box that agents keep out of while it is live.
class NavObstacle : public Component {
public:
    /// In the object's space; only its turn about the vertical counts.
    explicit NavObstacle(Vector3 size = Vector3(1), Vector3 center = {}, bool carves = true)
        : size(size), center(center), carves(carves) {}

    Vector3 size;
    Vector3 center;
    /// A carving obstacle is cut out of the mesh, so that agents plan their way round it or stop before it: for things
    /// that stay where they are. Otherwise agents only step aside: for things that move.
    bool carves;

private:
    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;
};

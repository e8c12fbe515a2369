/*
 * Collects the colliders and links below a surface into a Terrain for the crowd to bake, and
 * answers path, ray and nearest-point queries on the mesh that results. Queries fetch that mesh
 * from TheCrowd() on each call and test it for null, find a starting polygon under a filter, and
 * pass their result points through OnGround. Obstacles merely report to the crowd.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/crowd.h"
#include "engine/physics/collider.h"

using navigation::kLongestPath;
using navigation::TheCrowd;

namespace {

void Survey(const SceneObject& object, LayerMask layers, navigation::Terrain& terrain) {
    // Returning before the recursion leaves out the whole subtree. The layer test below is
    // narrower: it skips only this object's own colliders, while its links and children are still
    // visited.
    if (!object.ActiveSelf() || object.Get<NavObstacle>()) return;
    if (HasLayer(layers, object.Layer())) {
        for (const auto& collider : object.GetAll<Collider>()) {
            if (!collider->Enabled() || collider->isTrigger) continue;
            terrain.solids.push_back(collider->WorldShape());
            terrain.extents.push_back(terrain.solids.back().Extent());
        }
    }
    for (const auto& link : object.GetAll<NavLink>()) {
        terrain.links.push_back({object.PointToWorld(link->start), object.PointToWorld(link->end), link->bothWays});
    }
    for (int i = 0; i < object.ChildCount(); ++i) Survey(object.Child(i), layers, terrain);
}

}  // namespace

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

namespace NavMesh {

namespace {

// The chosen filter serves both for snapping the ends and for the search, so the way never starts
// on ground that the search may not enter.
std::optional<NavPath> PathOver(dtQueryFilter navigation::TiledMesh::*ground, Vector3 from, Vector3 to) {
    const auto* mesh = TheCrowd().Mesh();
    if (mesh == nullptr) return std::nullopt;
    const auto start = mesh->Snap(from, mesh->*ground), goal = mesh->Snap(to, mesh->*ground);
    if (!start || !goal) return std::nullopt;

    constexpr int kLongest = 4 * kLongestPath;
    std::vector<dtPolyRef> way(kLongest);
    int length = 0;
    mesh->Query().findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &(mesh->*ground), way.data(),
                           &length, kLongest);
    if (length == 0) return std::nullopt;
    // Room for both ends and a corner per polygon: 5 polygons give 7, cut to the real count below.
    // A last polygon other than the goal's means that the goal was out of reach or the way
    // overflowed the buffer.
    NavPath path{std::vector<Vector3>(static_cast<std::size_t>(length) + 2), way[length - 1] == goal->polygon};
    Vector3 end = goal->point;
    if (!path.complete) mesh->Query().closestPointOnPoly(way[length - 1], &goal->point.x, &end.x, nullptr);
    int corners = 0;
    mesh->Query().findStraightPath(&start->point.x, &end.x, way.data(), length, &path.corners[0].x, nullptr, nullptr,
                                   &corners, length + 2);
    if (corners == 0) return std::nullopt;
    path.corners.resize(static_cast<std::size_t>(corners));
    for (Vector3& corner : path.corners) corner = mesh->OnGround(corner);
    return path;
}

}  // namespace

std::optional<NavPath> FindPath(Vector3 from, Vector3 to) {
    return PathOver(&navigation::TiledMesh::allGround, from, to);
}

std::optional<NavPath> FindOpenPath(Vector3 from, Vector3 to) {
    return PathOver(&navigation::TiledMesh::openGround, from, to);
}

std::optional<Vector3> Raycast(Vector3 from, Vector3 to) {
    const auto* mesh = TheCrowd().Mesh();
    const auto start = mesh != nullptr && IsFinite(to) ? mesh->Snap(from, mesh->openGround) : std::nullopt;
    // No mesh, a target that is not finite and a start off the mesh all count as blocked at once,
    // since returning nothing would mean a clear way.
    if (!start) return from;
    std::array<dtPolyRef, kLongestPath> way;
    int length = 0;
    float reached = 0;
    // From a start exactly on the mesh's edge, Detour finds every way blocked.
    constexpr float kNudge = 0.01f;
    const Vector3 origin = MoveTowards(start->point, to, kNudge);
    mesh->Query().raycast(start->polygon, &origin.x, &to.x, &mesh->openGround, &reached, nullptr, way.data(), &length,
                          kLongestPath);
    // Detour gives the fraction of the way at which a wall was hit, or a huge number for none:
    // 0.25 of 10 m stops the walk after 2.5 m.
    if (reached >= 1) return std::nullopt;
    const Vector3 stop = Lerp(origin, to, reached);
    Vector3 onMesh = start->point;
    if (length > 0) mesh->Query().closestPointOnPoly(way[length - 1], &stop.x, &onMesh.x, nullptr);
    return mesh->OnGround(onMesh);
}

std::optional<Vector3> NearestPoint(Vector3 point, float range) {
    const auto* mesh = TheCrowd().Mesh();
    // The mesh floats a little above the ground.
    const auto spot =
        mesh != nullptr ? mesh->Nearest(point, Vector3(range) + kUp * kWalkerStep, mesh->openGround) : std::nullopt;
    if (!spot) return std::nullopt;
    const Vector3 nearest = mesh->OnGround(spot->point);
    // Measured after OnGround has moved the point, so a spot found by the search can still be
    // refused; one at exactly `range` counts.
    return Distance(nearest, point) <= range ? std::optional(nearest) : std::nullopt;
}

}  // namespace NavMesh

void NavSurface::OnWake() {
    navigation::Terrain terrain;
    Survey(Object(), layers, terrain);
    // Without solids there is no first extent to start the bounds from, and nothing is baked.
    if (terrain.solids.empty()) return;
    physics::Bounds all = terrain.extents.front();
    for (const auto& extent : terrain.extents) all = {glm::min(all.low, extent.low), glm::max(all.high, extent.high)};
    // Whole metres, so that walls laid out on a grid fall on the borders of cells.
    terrain.bounds = {glm::floor(all.low) - kUp, glm::ceil(all.high) + kUp * NavMesh::kWalkerHeight};
    TheCrowd().Bake(std::move(terrain), layers);
}

void NavSurface::OnDestroy() { TheCrowd().DropMesh(); }

void NavObstacle::OnEnable() { TheCrowd().Add(*this); }
// Mends nothing here: a carving obstacle raises a flag in the crowd, and others change nothing.
void NavObstacle::OnMoved() { TheCrowd().NoteMoved(*this); }
void NavObstacle::OnDisable() { TheCrowd().Remove(*this); }

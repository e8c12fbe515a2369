#include "engine/navigation/walker.h"

#include <array>

namespace navigation {
namespace {

/// A goal that moves less than this only drags the end of the way along, until the plan is too old for that.
constexpr float kDragRange = 4;
constexpr float kPlanLifetime = 3;
constexpr float kShortcutPeriod = 0.5f;
constexpr float kShortcutRange = 20;
constexpr float kLinkRange = 0.7f;
constexpr float kArrivalSlack = 0.05f;
constexpr float kLeastMove = 1e-4f;
/// The rate at which the reported velocity follows the real one, which jumps as agents jostle.
constexpr float kVelocityEase = 15;

Vector3 ToVector(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

}  // namespace

Walker::Walker(NavAgent& agent) : agent(agent) {
    corridor.init(kLongestPath + 1);
    corridor.reset(0, &kZero.x);
}

Spot Walker::Here() const { return {corridor.getFirstPoly(), {corridor.getPos()[0], height, corridor.getPos()[2]}}; }

void Walker::ForgetWay(const Spot& spot) {
    corridor.reset(spot.polygon, &spot.point.x);
    height = spot.point.y;
}

// On an edge or a corner it is in several polygons at once. Were it left in an early one of its way, it would be sent
// back and forth for ever.
void Walker::SkipPolygonsPassed(const TiledMesh& mesh) {
    constexpr int kMostSkipped = 6;
    constexpr float kOnTheEdge = 0.005f;
    // Well clear of the rounding in the distance to an edge, so that the bounds rule out only what it would.
    constexpr float kClearlyOff = 2 * kOnTheEdge;
    const Vector3 here = Here().point;
    const std::span way(corridor.getPath(), corridor.getPathCount());
    std::size_t latest = 0;
    for (std::size_t i = 1; i < way.size() && i <= kMostSkipped; ++i) {
        if (mesh.IsBeyond(way[i], here, kClearlyOff)) continue;
        if (mesh.IsLink(way[i])) break;
        Vector3 nearest;
        mesh.Query().closestPointOnPolyBoundary(way[i], &here.x, &nearest.x);
        if (Length(Flat(nearest - here)) > kOnTheEdge) continue;
        // Seen from above, it may also be in a polygon of another storey.
        mesh.Query().closestPointOnPoly(way[i], &here.x, &nearest.x, nullptr);
        if (std::abs(nearest.y - here.y) < NavMesh::kWalkerHeight) latest = i;
    }
    if (latest == 0) return;
    const std::vector<dtPolyRef> rest(way.begin() + static_cast<std::ptrdiff_t>(latest), way.end());
    const Vector3 end = ToVector(corridor.getTarget());
    corridor.setCorridor(&end.x, rest.data(), static_cast<int>(rest.size()));
}

void Walker::Slide(const TiledMesh& mesh, Vector3 towards) {
    const bool moved = corridor.movePosition(&towards.x, &mesh.Query(), &mesh.openGround);
    const dtPolyRef reachedPolygon = corridor.getFirstPoly();
    SkipPolygonsPassed(mesh);
    const Vector3 reached = Here().point;
    // Over the polygon that it moved onto, the corridor has found the very height that the nearest point would have.
    if (moved && corridor.getFirstPoly() == reachedPolygon && mesh.IsOver(reachedPolygon, reached)) {
        height = corridor.getPos()[1];
        return;
    }
    // The corridor does not follow the height along a polygon's edge, which is where the shortest way up a stair runs.
    Vector3 nearest = reached;
    mesh.Query().closestPointOnPoly(corridor.getFirstPoly(), &reached.x, &nearest.x, nullptr);
    height = nearest.y;
}

void Walker::MoveObject(Vector3 position) {
    if (!agent.drivesPosition) return;
    agent.Object().SetPosition(position);
    leftAt = agent.Position();
}

void Walker::Face(Vector3 direction, float elapsed) {
    if (agent.angularSpeed <= 0 || Normalized(Flat(direction)) == kZero) return;
    agent.Object().SetRotation(
        RotateTowards(agent.Rotation(), LookRotation(Flat(direction)), agent.angularSpeed * elapsed));
}

void Walker::Place(const TiledMesh* mesh, Vector3 point) {
    const auto spot = mesh != nullptr ? mesh->Snap(point, mesh->openGround) : std::nullopt;
    ForgetWay(spot.value_or(Spot{0, point}));
    link.reset();
    wayIsComplete = arrived = false;
    planAge = kPlanLifetime;
    plan = destination ? Plan::Wanted : Plan::None;
    leftAt = agent.Position();
    MoveObject(spot ? mesh->OnGround(spot->point) : point);
}

void Walker::FollowObject(const TiledMesh* mesh) {
    if (!leftAt || (agent.drivesPosition && !link && agent.Position() != *leftAt)) Place(mesh, agent.Position());
}

void Walker::Revalidate(const TiledMesh& mesh) {
    if (!mesh.Query().isValidPolyRef(corridor.getFirstPoly(), &mesh.openGround)) {
        Place(&mesh, link ? link->end : IsOnMesh() ? Here().point : agent.Position());
    } else if (plan == Plan::Partial || !corridor.isValid(kLongestPath, &mesh.Query(), &mesh.openGround)) {
        ForgetWay(Here());
        wayIsComplete = false;
        planAge = kPlanLifetime;
        plan = destination ? Plan::Wanted : Plan::None;
    }
}

bool Walker::PlanQuickly(const TiledMesh& mesh) {
    const Spot here = Here();
    const auto goal = mesh.Snap(*destination, mesh.openGround);
    arrived = false;
    if (!goal) {
        ForgetWay(here);
        plan = Plan::None;
        return false;
    }
    std::array<dtPolyRef, kLongestPath> way;
    int length = 0;
    float reached = 0;
    mesh.Query().raycast(here.polygon, &here.point.x, &goal->point.x, &mesh.openGround, &reached, nullptr, way.data(),
                         &length, kLongestPath);
    if (length > 0 && way[length - 1] == goal->polygon) {
        Adopt(mesh, here, *goal, std::span(way.data(), length));
        return false;
    }
    if (planAge >= kPlanLifetime) return true;
    if (!wayIsComplete) {
        // Searching for what cannot be reached is the dearest search of all, so its answer is kept for a while.
        if (Distance(goal->point, plannedFor) > kDragRange) return true;
        plan = Plan::Partial;
        return false;
    }
    if (Distance(goal->point, ToVector(corridor.getTarget())) > kDragRange) return true;
    corridor.moveTargetPosition(&goal->point.x, &mesh.Query(), &mesh.openGround);
    if (corridor.getLastPoly() != goal->polygon) return true;
    plan = Plan::Complete;
    return false;
}

void Walker::Adopt(const TiledMesh& mesh, const Spot& start, const Spot& goal, std::span<const dtPolyRef> way) {
    const Spot here = Here();
    // It has walked on while the search ran: usually along the new way, else a little to one side of it.
    const auto onWay = std::ranges::find(way, here.polygon);
    const Spot from = onWay != way.end() ? here : start;
    if (onWay != way.end()) way = {onWay, way.end()};

    wayIsComplete = way.back() == goal.polygon;
    Vector3 end = goal.point;
    if (!wayIsComplete) mesh.Query().closestPointOnPoly(way.back(), &goal.point.x, &end.x, nullptr);
    ForgetWay(from);
    corridor.setCorridor(&end.x, way.data(), static_cast<int>(way.size()));
    plan = wayIsComplete ? Plan::Complete : Plan::Partial;
    plannedFrom = here.point;
    plannedFor = goal.point;
    planAge = 0;
    arrived = false;
    if (from.polygon == here.polygon) return;
    Slide(mesh, here.point);
    if (Distance(Here().point, here.point) > NavMesh::kWalkerRadius) Place(&mesh, here.point);
}

void Walker::Steer(const TiledMesh& mesh, float elapsed) {
    stride = shove = kZero;
    cornerInStride.reset();
    planAge += elapsed;
    if (plan == Plan::Partial && planAge >= kPlanLifetime && arrived &&
        (Distance(plannedFrom, Here().point) > kDragRange ||
         Distance(plannedFor, *destination) > NavMesh::kWalkerRadius)) {
        plan = Plan::Wanted;
    }
    const float lastPace = std::exchange(pace, 0.0f);
    if (!IsWalking() || plan == Plan::None || arrived || agent.isStopped || agent.speed <= 0) return;

    constexpr int kLookAhead = 4;
    std::array<Vector3, kLookAhead> corners;
    std::array<unsigned char, kLookAhead> flags;
    std::array<dtPolyRef, kLookAhead> polygons;
    const int count = mesh.FindCorners(corridor, &corners[0].x, flags.data(), polygons.data(), kLookAhead);
    const Vector3 position = Here().point;
    float ahead = 0;
    for (int i = 0; i < count; ++i) ahead += Length(Flat(corners[i] - (i == 0 ? position : corners[i - 1])));

    const unsigned char lastFlags = count > 0 ? flags[count - 1] : static_cast<unsigned char>(DT_STRAIGHTPATH_END);
    if ((lastFlags & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 && ahead < kLinkRange)
        return EnterLink(mesh, polygons[count - 1]);
    pace = std::min(lastPace + agent.acceleration * elapsed, agent.speed);
    float length = pace * elapsed;
    if ((lastFlags & DT_STRAIGHTPATH_END) != 0) {
        const float left = ahead - (wayIsComplete ? agent.stoppingDistance : 0);
        if (left <= kArrivalSlack) {
            arrived = plan != Plan::Queued;
            pace = 0;
            return;
        }
        length = std::min(length, left);
    }
    // What is left of the stride at a corner goes on towards the next.
    Vector3 goal = position;
    for (int i = 0; i < count && length > 0; ++i) {
        const Vector3 leg = ClampLength(Flat(corners[i] - goal), length);
        goal += leg;
        length -= Length(leg);
    }
    stride = goal - position;
    if (count > 1 && Length(Flat(corners[0] - position)) < pace * elapsed) cornerInStride = corners[0];

    sinceShortcut += elapsed;
    if (count < 2 || sinceShortcut < kShortcutPeriod) return;
    sinceShortcut = 0;
    corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, &mesh.Query(), &mesh.openGround);
}

void Walker::Advance(const TiledMesh& mesh, float elapsed) {
    if (link) return CrossLink(mesh, elapsed);
    Vector3 moved = kZero;
    if (IsWalking() && Length(stride + shove) > kLeastMove) {
        const Vector3 before = Here().point, wanted = before + stride + shove;
        if (cornerInStride) Slide(mesh, *cornerInStride);
        Slide(mesh, wanted);
        moved = Here().point - before;
        MoveObject(mesh.OnGround(Here().point));
        if (stride == kZero) arrived = false;
        WatchProgress(mesh);
    }
    velocity = stride == kZero ? kZero : Lerp(velocity, Flat(moved) / elapsed, kVelocityEase * elapsed);
    Face(stride, elapsed);
}

// A way that runs exactly along the seams of the mesh can still, rarely, lead in a circle. A step aside cures that.
void Walker::WatchProgress(const TiledMesh& mesh) {
    constexpr float kWatchedLength = 1.5f, kLeastProgress = 0.4f, kStepAside = 0.1f;
    // Being held up by others is no fault of the way.
    if (shove != kZero) walkedWhileWatched = 0;
    if (walkedWhileWatched == 0) watchedFrom = Here().point;
    walkedWhileWatched += Length(stride);
    if (walkedWhileWatched < kWatchedLength) return;
    walkedWhileWatched = 0;
    if (Distance(watchedFrom, Here().point) >= kLeastProgress) return;
    stepsAside = (stepsAside + 1) % 4;
    Place(&mesh, Here().point + Euler(0, 45 + 90 * static_cast<float>(stepsAside), 0) * kForward * kStepAside);
}

void Walker::EnterLink(const TiledMesh& mesh, dtPolyRef polygon) {
    dtPolyRef joined[2];
    Vector3 start, end;
    if (corridor.moveOverOffmeshConnection(polygon, joined, &start.x, &end.x, &mesh.Query())) {
        link = Crossing{agent.Position(), mesh.OnGround(end)};
        height = end.y;
    } else {
        Place(&mesh, agent.Position());
    }
}

void Walker::CrossLink(const TiledMesh& mesh, float elapsed) {
    velocity = Normalized(link->end - link->start) * agent.speed;
    Face(velocity, elapsed);
    if (!agent.crossesLinks) return;
    link->progress += agent.speed * elapsed / std::max(Distance(link->start, link->end), kLinkRange);
    if (link->progress >= 1) return CompleteLink(mesh);
    // It stays near the upper level for most of the way, to clear the edge.
    Vector3 position = Lerp(link->start, link->end, link->progress);
    const bool drops = link->end.y < link->start.y;
    const float fromTop = drops ? link->progress : 1 - link->progress;
    position.y =
        std::max(link->start.y, link->end.y) - std::abs(link->end.y - link->start.y) * fromTop * fromTop * fromTop;
    MoveObject(position);
}

void Walker::CompleteLink(const TiledMesh& mesh) {
    if (!link) return;
    link.reset();
    MoveObject(mesh.OnGround(Here().point));
}

}  // namespace navigation

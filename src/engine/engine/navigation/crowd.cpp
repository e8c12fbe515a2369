/*
 * Moves all walkers over one shared navigation mesh, once a frame. `Update` mends the mesh, plans
 * paths, steers, pushes overlapping bodies apart and then advances everyone. Longer searches wait
 * in `queue` and share the mesh's single sliced query, so one runs at a time, for the walker at
 * the front, and may span several frames. Whatever replaces the mesh or removes that walker must
 * also drop `search`.
 */
#include "engine/navigation/crowd.h"

#include "engine/scene/frame_loop.h"

namespace navigation {
namespace {

/// Polygons that the searches may visit in a second, which keeps each frame's share to a fraction of a millisecond.
constexpr float kSearchRate = 60'000;
/// The rate at which an overlap of two agents is undone.
constexpr float kShoveRate = 8;
/// How readily an agent that stands gives way, against one that walks.
constexpr float kStandingWeight = 0.2f;
/// The share of a blocked stride that goes sideways instead.
constexpr float kSidestep = 0.8f;

/// An agent or a moving obstacle, seen from above.
struct Disc {
    Vector3 position;
    float radius;
    /// Null for an obstacle.
    Walker* walker;

    // 0 means it cannot be pushed. The values are weights that `Separate` shares an overlap by.
    float Yielding() const {
        if (walker == nullptr || !walker->agent.avoidsOthers) return 0;
        return walker->stride == kZero ? kStandingWeight : 1;
    }
};

// `away` is a flat unit vector from the other disc to this one. Only `shove` changes here, so the
// order in which pairs are handled does not alter the strides they read.
void GiveWay(const Disc& disc, Vector3 away, float distance, float closeness) {
    if (disc.Yielding() == 0) return;
    Walker& walker = *disc.walker;
    walker.shove += away * distance;
    // The part of the stride that runs into the other disc; walking away from it needs no
    // sidestep.
    const float blocked = -Dot(walker.stride, away);
    if (blocked <= 0) return;
    const Vector3 side = Cross(kUp, away);
    // Takes back part of the blocked stride and turns it to the side the walker already leans to.
    // A stride of 2 straight ahead at closeness 0.5 gives 1 backwards and 0.8 sideways.
    walker.shove += (away + (Dot(walker.stride, side) < 0 ? -side : side) * kSidestep) * (blocked * closeness);
}

void Separate(const Disc& first, const Disc& second, float elapsed) {
    const Vector3 offset = first.position - second.position;
    const float room = first.radius + second.radius, overlap = room - Length(Flat(offset));
    const float yielding = first.Yielding() + second.Yielding();
    // Without anyone to yield, the division below would be by zero. Discs further apart in height
    // than a walker is tall pass over each other.
    if (overlap <= 0 || yielding == 0 || std::abs(offset.y) > NavMesh::kWalkerHeight) return;
    // Two discs on the same spot have no direction between them, so one is chosen.
    const Vector3 away = Normalized(Flat(offset)) == kZero ? kRight : Normalized(Flat(offset));
    // The clamp keeps a long frame from undoing more than the overlap. With an overlap of 0.2 and
    // 0.025 s, 0.04 is undone: a walker takes 1/1.2 of it and a standing agent 0.2/1.2, while
    // against an obstacle the walker takes it all.
    const float undone = overlap * Clamp01(kShoveRate * elapsed) / yielding;
    GiveWay(first, away, undone * first.Yielding(), overlap / room);
    GiveWay(second, -away, undone * second.Yielding(), overlap / room);
}

}  // namespace

Crowd& TheCrowd() {
    static Crowd crowd;
    return crowd;
}

Crowd::Crowd() {
    // The callback keeps `this`, so the crowd must stay at one address, as the static in
    // `TheCrowd` does.
    FrameLoop::EveryFrame(Phase::Navigation, [this] { Update(); });
}

void Crowd::Bake(Terrain terrain, LayerMask layers) {
    // Ends the search and empties the queue, since both belong to the old mesh.
    DropMesh();
    mesh = std::make_unique<TiledMesh>(std::move(terrain), layers, CarvingBoxes());
    for (Walker* walker : walkers) walker->Place(mesh.get(), walker->agent.Position());
}

void Crowd::DropMesh() {
    queue.clear();
    search.reset();
    mesh.reset();
    for (Walker* walker : walkers) walker->Place(nullptr, walker->agent.Position());
}

void Crowd::Add(NavAgent& agent) {
    agent.walker = std::make_unique<Walker>(agent);
    // The agent owns its walker; `walkers` and `queue` hold bare pointers, which `Remove` must
    // erase before it frees the walker.
    walkers.push_back(agent.walker.get());
}

void Crowd::Remove(NavAgent& agent) {
    // The search belongs to the front of the queue; left running, its result would go to the next
    // walker in line.
    if (!queue.empty() && queue.front() == agent.walker.get()) search.reset();
    std::erase(queue, agent.walker.get());
    std::erase(walkers, agent.walker.get());
    agent.walker.reset();
}

void Crowd::Add(NavObstacle& obstacle) {
    obstacles.push_back(&obstacle);
    NoteMoved(obstacle);
}

void Crowd::Remove(NavObstacle& obstacle) {
    std::erase(obstacles, &obstacle);
    NoteMoved(obstacle);
}

std::vector<physics::Shape> Crowd::CarvingBoxes() const {
    std::vector<physics::Shape> boxes;
    for (const NavObstacle* obstacle : obstacles) {
        if (!obstacle->carves) continue;
        const SceneObject& object = obstacle->Object();
        boxes.push_back({physics::Shape::Kind::Box, object.PointToWorld(obstacle->center),
                         LookRotation(Flat(object.Forward())), glm::abs(obstacle->size * object.Scale()) / 2.0f});
    }
    return boxes;
}

void Crowd::MendMesh() {
    if (std::exchange(obstaclesChanged, false)) mesh->SetObstacles(CarvingBoxes());
    if (!mesh->Mend()) return;
    // The search may have visited polygons that are now gone. Its walker stays queued, so `Plan`
    // starts it afresh.
    search.reset();
    for (Walker* walker : walkers) walker->Revalidate(*mesh);
}

// Answers false if the walker no longer waits, its goal is off the mesh or the query fails to
// start. A queued walker must have a destination.
bool Crowd::BeginSearch(const Walker& walker) {
    if (walker.plan != Walker::Plan::Queued) return false;
    const auto goal = mesh->Snap(*walker.destination, mesh->openGround);
    const Spot start = walker.Here();
    if (!goal || dtStatusFailed(mesh->SlowQuery().initSlicedFindPath(start.polygon, goal->polygon, &start.point.x,
                                                                     &goal->point.x, &mesh->openGround)))
        return false;
    // Keeps the destination as it was, so that `EndSearch` can tell if it has changed since.
    search = Search{start, *goal, *walker.destination};
    return true;
}

void Crowd::EndSearch(Walker& walker) {
    std::array<dtPolyRef, kLongestPath> way;
    int length = 0;
    mesh->SlowQuery().finalizeSlicedFindPath(way.data(), &length, kLongestPath);
    // The walker may have changed its plan or started on a link during the search, in which case
    // the path is dropped.
    if (walker.plan != Walker::Plan::Queued || walker.link || length == 0) return;
    walker.Adopt(*mesh, search->start, search->goal, std::span(way.data(), length));
    // The path to the old destination still serves for now, but a new one is asked for.
    if (walker.destination != search->destination) walker.plan = Walker::Plan::Wanted;
}

void Crowd::Plan() {
    for (Walker* walker : walkers) {
        if (walker->plan != Walker::Plan::Wanted || !walker->IsWalking() || !walker->PlanQuickly(*mesh)) continue;
        walker->plan = Walker::Plan::Queued;
        // A walker that wants a new plan may still be queued from before; it then keeps its place.
        if (std::ranges::find(queue, walker) == queue.end()) queue.push_back(walker);
    }
    // A 0.02 s frame may visit about 1200 polygons, shared by as many walkers as that covers.
    for (int budget = CeilToInt(kSearchRate * Clock::Delta()); budget > 0 && !queue.empty();) {
        Walker& walker = *queue.front();
        if (search || BeginSearch(walker)) {
            int visited = 0;
            // The budget is spent; `search` stays set and goes on from here in the next frame.
            if (dtStatusInProgress(mesh->SlowQuery().updateSlicedFindPath(budget, &visited))) return;
            budget -= visited;
            EndSearch(walker);
        }
        // No path was adopted, so the walker asks again in a later frame instead of staying queued
        // outside the queue.
        if (walker.plan == Walker::Plan::Queued) walker.plan = Walker::Plan::Wanted;
        search.reset();
        queue.pop_front();
    }
}

void Crowd::Jostle(float elapsed) {
    std::vector<Disc> discs;
    discs.reserve(walkers.size() + obstacles.size());
    for (Walker* walker : walkers) {
        if (walker->IsWalking()) discs.push_back({walker->Here().point, walker->agent.radius, walker});
    }
    for (const NavObstacle* obstacle : obstacles) {
        // Carving obstacles are already cut out of the mesh.
        if (!obstacle->carves)
            discs.push_back({obstacle->Position(), std::max(obstacle->size.x, obstacle->size.z) / 2, nullptr});
    }
    // Sorted by left edge, so the inner loop can stop at the first disc that starts beyond the
    // right edge: all later ones start further right still.
    std::ranges::sort(discs, {}, [](const Disc& disc) { return disc.position.x - disc.radius; });
    for (auto first = discs.begin(); first != discs.end(); ++first) {
        const float rightEdge = first->position.x + first->radius;
        for (auto second = first + 1; second != discs.end() && second->position.x - second->radius < rightEdge;
             ++second) {
            // A cheap test across the other axis before `Separate` measures the true distance.
            if (std::abs(first->position.z - second->position.z) < first->radius + second->radius)
                Separate(*first, *second, elapsed);
        }
    }
}

void Crowd::Update() {
    const float elapsed = Clock::Delta();
    // Nothing moves without a mesh or while time stands still.
    if (!mesh || elapsed <= 0) return;
    MendMesh();
    for (Walker* walker : walkers) walker->FollowObject(mesh.get());
    // Nobody plans over a mesh that is about to change again, and those on a replaced tile wait for the last one.
    if (!mesh->IsMending()) Plan();
    // Each pass covers the whole crowd before the next begins, as `Jostle` compares the strides of
    // pairs and adds to the shoves of both.
    for (Walker* walker : walkers) walker->Steer(*mesh, elapsed);
    Jostle(elapsed);
    for (Walker* walker : walkers) walker->Advance(*mesh, elapsed);
}

}  // namespace navigation

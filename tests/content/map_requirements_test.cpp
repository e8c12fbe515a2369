// What every map must give the game, checked on the colliders and the navigation mesh that a server builds.

#include <set>

#include "content/maps/map_layout.h"
#include "content/maps/map_picture.h"
#include "content/maps/map_plan.h"
#include "content/props/props.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/layers.h"
#include "support/engine_test.h"
#include "units/player_state.h"

namespace {

// The director's and the objectives' own measures.
constexpr float kReachOfTheMesh = 1.3f;
// Measured along the mesh between neighbours in the list, not as the crow flies.
constexpr float kLongestWayBetweenWayPoints = 120;
// Serves as the height of the eye at a way point and as the height from which the floor below a
// marker is sought.
constexpr float kSpawnEyeHeight = 2.5f;
// A way point this near to a player does not count as hidden, whatever stands between.
constexpr float kSpawnBlockedWithin = 10;
// The least way from the start to the second gate.
constexpr float kFirstStopBeforeGate = 114;
// Also sets how much free ground a capture place needs and how near a walking soldier must come to
// it.
constexpr float kCaptureRadius = 6;
constexpr float kCameraHeight = 2.3f;

// Builds one map for each test and offers two ways to judge it. Way asks the navigation mesh,
// while Walk and StandingPlaces push a real body against the colliders. The tests compare the two,
// because a place may be open on one and shut on the other.
class EveryMap : public EngineTest, public testing::WithParamInterface<std::string_view> {
protected:
    EveryMap() {
        Layer::ApplyMatrix();
        Scene::Build([&] { content::BuildMap(plan); });
        StepFrame();
    }

    std::string Where(Vector3 place) const { return plan.layout->terrain.Describe(place); }

    // Returns the length of the way and records a failure when there is none or it stops short.
    // The test goes on with 0 or the length of the partial way, so a comparison that follows may
    // fail or pass without meaning.
    float Way(Vector3 from, Vector3 to) const {
        const auto path = NavMesh::FindPath(from, to);
        EXPECT_TRUE(path && path->complete) << "no way from " << Where(from) << " to " << Where(to);
        return path ? path->Length() : 0;
    }

    /// A soldier's body, as the player steers it.
    static CharacterController& Soldier() {
        // Each call puts another body into the scene. The callers deactivate theirs when they have
        // finished with it.
        SceneObject& walker = Scene::Create("Walker");
        walker.SetLayer(Layer::kHuman);
        return walker.Add<CharacterController>(0.4f, 2.f, kUp);
    }

    /// Walks a soldier's body by the navigation mesh towards `goal`, frame by frame and under gravity, as the player
    /// does who follows the way; it gives up where it has stopped getting anywhere. Says where it ended.
    static Vector3 Walk(CharacterController& body, Vector3 goal, float arrived) {
        constexpr float kFrame = 1.f / 30, kPlanInterval = 0.5f, kCornerReached = 0.5f;
        // Halt and walk are in seconds, so a walk ends after 400 of them at the latest.
        constexpr float kStep = 2, kLongestHalt = 10, kLongestWalk = 400;
        SceneObject& walker = body.Object();
        std::vector<Vector3> path;
        // The resting place is where the body last made progress; the halt is timed from there.
        Vector3 fall{0}, resting = walker.Position();
        // Starts at the full interval, so the first frame already plans a way.
        float sincePlan = kPlanInterval, halted = 0;
        for (float walked = 0; walked < kLongestWalk && halted < kLongestHalt; walked += kFrame) {
            const Vector3 at = walker.Position();
            // The height counts too, or a body standing on the floor below the goal would have
            // arrived.
            if (Length(Flat(goal - at)) < arrived && std::abs(goal.y - at.y) < kStep) break;
            if ((sincePlan += kFrame) >= kPlanInterval) {
                // Planned anew every half second from where the body really is, since it may slide
                // along walls or drop off ledges. Without a way the path is empty, and the body
                // only falls until a later plan succeeds or the halt runs out.
                const auto found = NavMesh::FindOpenPath(at, goal);
                path = found ? found->corners : std::vector<Vector3>();
                sincePlan = 0;
            }
            while (!path.empty() && Length(Flat(path.front() - at)) < kCornerReached) path.erase(path.begin());
            if (!path.empty()) body.Move(Normalized(Flat(path.front() - at)) * PlayerState::kWalkSpeed * kFrame);
            // The speed of the fall builds up only in the air and starts from zero again on the
            // ground.
            fall = body.IsGrounded() ? kZero : fall + Physics::kGravity * kFrame;
            body.Move(fall * kFrame);
            // Progress means getting more than 2 away from the resting place. A body that trembles
            // or circles on the spot therefore still counts as halted.
            halted =
                Distance(walker.Position(), resting) > kStep ? (resting = walker.Position(), 0.f) : halted + kFrame;
        }
        return walker.Position();
    }

    /// Walks a soldier's body from the start to wherever it can go, a metre at a time.
    std::vector<Vector3> StandingPlaces() const {
        constexpr int kStrides = 3;
        constexpr int kLongestFall = 60;
        auto& body = Soldier();
        SceneObject& walker = body.Object();

        // Serves as result and queue at once: the loop below goes on until no place is left that
        // has not been tried. The slight lift keeps the body from starting inside the floor.
        std::vector<Vector3> places{plan.evacuationStart + kUp * 0.1f};
        // Holds whole metres from the start, without the height, so each square is stood on once.
        std::set<std::pair<int, int>> visited{{0, 0}};
        for (std::size_t next = 0; next < places.size(); ++next) {
            for (const Vector3& step : {kRight, -kRight, kForward, -kForward}) {
                // Rounded to the grid of the start, so that small deviations do not add up. From
                // 4.3 a step to the right leads to 5.3, and the goal is 5.
                const Vector3 offset = glm::round(Flat(places[next] + step - places[0])), goal = places[0] + offset;
                // A square is marked only when it has been reached, so after a failed step it can
                // still be tried from another side.
                if (visited.contains({offset.x, offset.z})) continue;
                walker.SetPosition(places[next]);
                // Three moves that cover a third, then half, then all of what is left. A body that
                // slid aside is steered back to the goal, and the push down keeps it on slopes and
                // stairs.
                for (float left = kStrides; left > 0; --left)
                    body.Move(Flat(goal - walker.Position()) / left + kDown * 0.1f);
                // Lets the body drop from a ledge, at most 60 * 0.5 = 30 deep.
                for (int i = 0; i < kLongestFall && !body.IsGrounded(); ++i) body.Move(kDown * 0.5f);
                // Something stood in the way. The limit stays below half a metre, so an accepted
                // place still rounds to its own square.
                if (Length(Flat(goal - walker.Position())) > 0.45f) continue;
                places.push_back(walker.Position());
                visited.insert({offset.x, offset.z});
                // Beyond the plan the search could spread without end, so the first step outside
                // fails the test and returns what was found.
                if (!plan.layout->terrain.At(goal)) return ADD_FAILURE() << "walked out at " << Where(goal), places;
            }
        }
        walker.SetActive(false);
        return places;
    }

    // The places stood on are a metre apart and may be 0.45 off, so 1.5 leaves room for a marker
    // that lies between them.
    void ExpectAmong(const std::vector<Vector3>& standing, const std::vector<Vector3>& places) const {
        for (const Vector3& place : places) {
            const auto isNear = [&](Vector3 other) { return Distance(other, place) < 1.5f; };
            EXPECT_TRUE(std::ranges::any_of(standing, isNear)) << "a player cannot walk to " << Where(place);
        }
    }

    std::vector<Vector3> GatePositions() const {
        std::vector<Vector3> positions;
        for (const auto& gate : plan.gatePlaces) positions.push_back(gate.position);
        return positions;
    }

    // Initialised before the body of the constructor runs, which builds the map from it.
    const content::MapPlan plan = content::LoadMapPlan(GetParam());
};

TEST_P(EveryMap, HasItsMarkersOnTheGroundAndInRouteOrder) {
    auto markers = GatePositions();
    // The spot a metre in front of each gate must be good ground as well.
    for (const auto& gate : plan.gatePlaces) markers.push_back(gate.position + gate.Rotation() * kForward);
    for (const auto* places : {&plan.wayPoints, &plan.capturePlaces})
        markers.insert(markers.end(), places->begin(), places->end());
    markers.push_back(plan.evacuationStart);
    EXPECT_TRUE(Physics::OverlapSphere(plan.observerStart + kUp * 2.f, 0.6f, Layer::kWorld).empty())
        << "no room for the observer";
    // Gun stands are given a metre above the floor.
    for (const Vector3& stand : plan.gunStands) markers.push_back(stand + kDown);
    for (const Vector3& marker : markers) {
        // The ray reaches from 2.5 above the marker to 0.5 below it. Whatever it hits first must
        // be ground, so a crate or a low roof over the marker fails too.
        const auto ground = Physics::Raycast(marker + kUp * kSpawnEyeHeight, kDown, 3, Layer::kWorld);
        EXPECT_TRUE(ground && ground->collider->Object().Layer() == Layer::kGround &&
                    ground->collider->Object().tag == Tag::kGround)
            << "no floor at " << Where(marker);
        const auto onMesh = NavMesh::NearestPoint(marker, 1);
        EXPECT_TRUE(onMesh && Length(Flat(*onMesh - marker)) < 0.3f) << "off the mesh at " << Where(marker);
    }

    // Seven ammunition cases take a way point each.
    ASSERT_GE(plan.wayPoints.size(), 8u);
    // Asked from each point back to the one before it.
    for (std::size_t i = 1; i < plan.wayPoints.size(); ++i) {
        EXPECT_LT(Way(plan.wayPoints[i], plan.wayPoints[i - 1]), kLongestWayBetweenWayPoints)
            << Where(plan.wayPoints[i]);
    }
    EXPECT_GT(Way(plan.wayPoints[0], plan.wayPoints[1]), 30);
    EXPECT_LT(Way(plan.wayPoints.back(), plan.capturePlaces.back()), 60);

    // Both lists must lead away from the start, since they are played in this order.
    for (const auto& chain : {plan.capturePlaces, GatePositions()}) {
        EXPECT_GE(chain.size(), 3u);
        float behind = 0;
        for (const Vector3& place : chain) {
            const float way = Way(plan.evacuationStart, place);
            // Each place must lie more than 20 farther along than the one before. Ways of 50, 80
            // and 95 fail at the third, because 95 is not above 80 + 20.
            EXPECT_GT(way, std::exchange(behind, way) + 20) << Where(place) << " is too close behind the one before it";
        }
    }
    // More would not fit the round's time.
    EXPECT_LE(plan.gatePlaces.size(), 4u);
    EXPECT_GT(Way(plan.evacuationStart, plan.gatePlaces[1].position), kFirstStopBeforeGate);
    // The last gate is left out here, as it is where the route ends.
    for (std::size_t i = 0; i + 1 < plan.gatePlaces.size(); ++i) {
        // A gate looks onward when the spot 2 in front of it is farther from the start than the
        // spot 2 behind it.
        const Vector3 gate = plan.gatePlaces[i].position, ahead = plan.gatePlaces[i].Rotation() * kForward * 2.f;
        EXPECT_GT(Way(plan.evacuationStart, gate + ahead), Way(plan.evacuationStart, gate - ahead))
            << Where(gate) << " faces backwards";
    }
}

// Compares where a body can stand with where the mesh leads. Every place must be near the end of a
// way, with no wall between, and must leave enough way points out of sight.
TEST_P(EveryMap, HoldsItsPlayersWhereTheDirectorReachesThem) {
    constexpr int kMostReported = 6;
    const auto standing = StandingPlaces();
    ExpectAmong(standing, plan.wayPoints);

    int faults = 0;
    std::vector<Vector3> reported;
    for (const Vector3& place : standing) {
        const auto path = NavMesh::FindPath(plan.evacuationStart, place);
        // Without a way the origin stands in, which is far from every map and so counts as out of
        // reach.
        const Vector3 end = path ? path->corners.back() : kZero;
        // The end of the way may be near and yet behind a thin wall. The line is drawn at the
        // height of the place, so a difference in floor height alone is left to the distance.
        const bool isWalledOff =
            Physics::IsLineBlocked({end.x, place.y + kCameraHeight, end.z}, place + kUp, Layer::kWorld);
        if (Distance(end, place) <= kReachOfTheMesh && !isWalledOff) continue;
        // One hole in the mesh affects many neighbouring places, so only one is reported within
        // 12.
        if (std::ranges::any_of(reported, [&](Vector3 other) { return Distance(other, place) < 12; })) continue;
        reported.push_back(place);
        ADD_FAILURE() << (isWalledOff ? "walled off: " : "out of reach: ") << Where(place);
        if (++faults == kMostReported) break;
    }

    // Ledges go one way, so the way back is asked for too.
    for (std::size_t i = 0; i < standing.size() && faults == 0; i += 97) Way(standing[i], plan.evacuationStart);

    // The places stand for a square metre each. The circle has about 113, and 55 percent of that
    // is 62.2, so at least 63 must be free.
    for (const Vector3& place : plan.capturePlaces) {
        const auto room =
            std::ranges::count_if(standing, [&](Vector3 other) { return Distance(other, place) < kCaptureRadius; });
        EXPECT_GT(room, 0.55f * kPi * kCaptureRadius * kCaptureRadius) << "cramped capture place " << Where(place);
    }

    for (const Vector3& place : standing) {
        const auto isHidden = [&](Vector3 wayPoint) {
            return Distance(wayPoint, place) > kSpawnBlockedWithin &&
                   Physics::IsLineBlocked(wayPoint + kUp * kSpawnEyeHeight, place + kUp * kCameraHeight,
                                          MaskOf(Layer::kSightBlocker));
        };
        // At least a third of the way points must be hidden from each place: with 8 of them 3 are
        // enough, since 9 >= 8, and 2 are not.
        ASSERT_GE(std::ranges::count_if(plan.wayPoints, isHidden) * 3, std::ssize(plan.wayPoints))
            << "a player at " << Where(place) << " starves the spawn points";
    }
}

// Switches on one set of obstacles at a time and walks the colliders again, so the goals of that
// mode and all way points must stay within reach.
TEST_P(EveryMap, StaysPassableWithEitherObstacleSet) {
    for (const auto& [path, goals] : {std::pair(content::kCheckPointObstaclesPath, plan.capturePlaces),
                                      std::pair(content::kEvacuationObstaclesPath, GatePositions())}) {
        const auto obstacles = Scene::Find(path)->Children();
        EXPECT_FALSE(obstacles.empty()) << path;
        for (const auto& obstacle : obstacles) {
            // Obstacles have to start switched off, or they would already have counted in the
            // other tests.
            EXPECT_TRUE(!obstacle->ActiveSelf() && obstacle->Get<NavObstacle>()) << obstacle->Path();
            obstacle->SetActive(true);
        }
        const auto standing = StandingPlaces();
        ExpectAmong(standing, goals);
        ExpectAmong(standing, plan.wayPoints);
        // Off again, so that the second set is tried without the first.
        for (const auto& obstacle : obstacles) obstacle->SetActive(false);
    }
}

// Soldiers come in at the first way point. A squad goes from there to each objective in turn, and on patrol to each way
// point.
TEST_P(EveryMap, LetsASoldierWalkFromTheStartToEveryObjective) {
    // A capture place counts as reached well inside its circle, at 6 - 2 = 4.
    constexpr float kAtWayPoint = 2, kAtCapturePlace = kCaptureRadius - 2, kAtGate = 2, kAtEvacuationPoint = 3;
    struct Stop {
        Vector3 place;
        float arrived;
    };
    const auto stops = [](const std::vector<Vector3>& places, float arrived) {
        std::vector<Stop> stops;
        for (const Vector3& place : places) stops.push_back({place, arrived});
        return stops;
    };
    auto gates = stops(GatePositions(), kAtGate);
    // The last gate is the evacuation point and has the wider limit.
    gates.back().arrived = kAtEvacuationPoint;
    for (const auto& [path, objectives] :
         {std::pair(content::kCheckPointObstaclesPath, stops(plan.capturePlaces, kAtCapturePlace)),
          std::pair(content::kEvacuationObstaclesPath, gates)}) {
        const auto obstacles = Scene::Find(path)->Children();
        for (const auto& obstacle : obstacles) obstacle->SetActive(true);
        // The mesh is mended round them a few tiles a frame.
        for (int i = 0; i < 100; ++i) StepFrame();
        auto& soldier = Soldier();
        for (const auto& route : {objectives, stops(plan.wayPoints, kAtWayPoint)}) {
            // Each route begins at the first way point. Within a route the soldier goes on from
            // where he stopped, even if he missed the stop before.
            soldier.Object().SetPosition(plan.wayPoints[0] + kUp * 0.1f);
            for (const Stop& stop : route) {
                // The start is noted before the walk moves the body, for the message below.
                const Vector3 from = soldier.Object().Position(), at = Walk(soldier, stop.place, stop.arrived);
                EXPECT_LT(Length(Flat(stop.place - at)), stop.arrived)
                    << "with " << path << ", a soldier on the way from " << Where(from) << " to " << Where(stop.place)
                    << " stops at " << Where(at);
            }
        }
        soldier.Object().SetActive(false);
        for (const auto& obstacle : obstacles) obstacle->SetActive(false);
    }
}

// Shuts one gate at a time with a box of its size and walks the map from the start. If the next
// gate can still be reached, there is a way round.
TEST_P(EveryMap, HasNoWayRoundAGate) {
    SceneObject& gate = Scene::Create("Gate");
    gate.SetLayer(Layer::kSightBlocker);
    // Raised by half its height, so that the box stands on the ground.
    gate.Add<BoxCollider>(art::kGateSize, kUp * art::kGateSize.y / 2.f);
    for (std::size_t i = 0; i + 1 < plan.gatePlaces.size(); ++i) {
        gate.SetPose(plan.gatePlaces[i].position, plan.gatePlaces[i].Rotation());
        const auto isAtNext = [&](Vector3 place) { return Distance(place, plan.gatePlaces[i + 1].position) < 1.5f; };
        EXPECT_TRUE(std::ranges::none_of(StandingPlaces(), isAtNext)) << Where(gate.Position());
    }
}

// Checks the map's place in the world: farther from the origin than a default camera sees, above
// its kill volume and closed on all sides.
TEST_P(EveryMap, LiesFarFromTheParkedBodiesAndAboveItsKillVolume) {
    const Bounds extent = Bounds::Around(plan.extent.center, plan.extent.size / 2.f);
    const Bounds killVolume = Bounds::Around(plan.killVolume.center, plan.killVolume.size / 2.f);
    EXPECT_GT(extent.DistanceTo(kZero), Camera().farClip);
    EXPECT_GT(killVolume.min.y, -100);
    EXPECT_LT(extent.max.y, 100);
    EXPECT_LT(killVolume.max.y, extent.min.y);
    // Taken at the middle height of the kill volume, so only its breadth is compared: it must
    // reach under the whole map.
    for (const Vector3& corner : {extent.min, extent.max})
        EXPECT_TRUE(killVolume.Contains({corner.x, killVolume.Center().y, corner.z}));
    // Cast from 20 above the highest point, where only the boundary can be hit. The four sides and
    // the top must all be closed.
    for (const Vector3& way : {kRight, -kRight, kForward, -kForward, kUp}) {
        EXPECT_TRUE(Physics::Raycast(Flat(extent.Center()) + kUp * (extent.max.y + 20), way, 300, Layer::kWorld))
            << "open boundary";
    }
    for (const auto& collider : Scene::FindComponents<Collider>()) {
        const SceneObject& object = collider->Object();
        if (object.Layer() != Layer::kSightBlocker) continue;
        ASSERT_THAT(object.tag, testing::AnyOf(Tag::kEnvironment, Tag::kAirWall));
    }
    if (plan.helicopter) {
        // The helicopter flies level, so both lines run at its own height, to above the first way
        // point and above the last gate.
        for (const Vector3& end : {plan.wayPoints[0], plan.gatePlaces.back().position}) {
            EXPECT_FALSE(Physics::IsLineBlocked(*plan.helicopter, {end.x, plan.helicopter->y, end.z}, Layer::kWorld))
                << "the helicopter crashes";
        }
    }
    EXPECT_GE(content::MapPicture(plan.name)->Pixels().Width(), 1280);
}

// Each map in the list gets every test above. Its name becomes part of the test's name, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::ValuesIn(content::kMapNames),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

/*
 * Tests path queries and walking agents on a navigation mesh baked from box colliders. The fixture
 * lays out the map, and a test calls Bake once its blocks stand, since queries find nothing before
 * that. Agents made by Walking are followed by Reaches, which also uses the colliders to check
 * that no step went through a wall. Several tests change the scene after baking, to tell what
 * agents heed from what the mesh knows.
 */
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

/// A yard with a wall across it that is open between x 10 and 14, and a terrace that only a drop leaves.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        Block({0, -0.5f, 0}, {60, 1, 60});
        // Centred on x -10 and 40 wide, this part ends at 10; the next, 16 wide about 22, begins
        // at 14.
        Block({-10, 2, 0}, {40, 4, 0.1f});
        Block({22, 2, 0}, {16, 4, 0.1f});
        Block({-20, 1.5f, 20}, {10, 3, 10});
        // From the terrace's edge down to the yard, in this direction only.
        map.Add<NavLink>(Vector3(-15.7f, 3, 20), Vector3(-13, 0, 20));
    }
    void Block(Vector3 center, Vector3 size) { map.AddChild("Block", center).Add<BoxCollider>(size); }
    void Bake() { map.Add<NavSurface>(kAllLayers); }
    static NavAgent& Walking(Vector3 from, Vector3 to) {
        SceneObject& object = Scene::Create("Agent");
        object.SetPosition(from);
        auto& agent = object.Add<NavAgent>();
        agent.speed = 7;
        agent.SetDestination(to);
        return agent;
    }
    /// Fails the test if the agent passes through anything on its way.
    static bool Reaches(const NavAgent& agent, Vector3 goal, Seconds limit = 15s) {
        Vector3 last = agent.Position();
        return AdvanceUntil(
            [&] {
                // Checks just the stretch since the last call: exchange hands out the old position
                // and stores the new one. Both ends are raised so that the floor itself does not
                // block the line.
                EXPECT_FALSE(Physics::IsLineBlocked(std::exchange(last, agent.Position()) + kUp, agent.Position() + kUp,
                                                    kAllLayers));
                return Distance(agent.Position(), goal) < 0.1f;
            },
            limit);
    }

    SceneObject& map = Scene::Create("Map");
};

TEST_F(NavigationTest, QueriesTellCompletePartialAndNoPathApart) {
    EXPECT_FALSE(NavMesh::FindPath(kZero, kRight));
    Bake();
    const auto around = NavMesh::FindPath({0, 1, -5}, {0, 0, 5});
    ASSERT_TRUE(around && around->complete);
    // Straight to the wall's end at x 10 and back would be 2 * sqrt(125), about 22.4; keeping
    // clear of the wall makes it longer.
    EXPECT_NEAR(around->Length(), 24, 1.5f);
    EXPECT_NEAR(around->corners.front().y, 0, 0.01f);

    const auto upward = NavMesh::FindPath({0, 0, 20}, {-20, 3, 20});
    ASSERT_TRUE(upward);
    // There is no way up to the terrace, so the path leads only part of the way.
    EXPECT_FALSE(upward->complete);
    EXPECT_TRUE(NavMesh::FindPath({-20, 3, 20}, {0, 0, 20})->complete);
    // The yard ends at z 30, so this goal is off the mesh.
    EXPECT_FALSE(NavMesh::FindPath({0, 0, 5}, {0, 0, 50}));
    EXPECT_FALSE(NavMesh::FindPath({0, 0, 5}, {1e30f, NAN, 0}));

    // An empty result means that the line runs freely, here through the gap.
    EXPECT_FALSE(NavMesh::Raycast({12, 0, -5}, {12, 0, 5}));
    const Vector3 stop = NavMesh::Raycast({0, 0, -5}, {0, 0, 5}).value();
    // The mesh stops short of the wall's face at z -0.05, since agents need room beside it.
    EXPECT_NEAR(stop.z, -0.7f, 0.25f);
    EXPECT_FALSE(NavMesh::Raycast(stop, {0, 0, -5})) << "away from the edge";
    EXPECT_TRUE(NavMesh::NearestPoint({0, 0, 0}, 1));
    EXPECT_FALSE(NavMesh::NearestPoint({-20, 0, 20}, 2)) << "inside the terrace";
}

TEST_F(NavigationTest, TheNearestPointLiesOnTheStoreyAtHandOrOnTheNearestEdge) {
    Bake();
    struct Case {
        Vector3 point;
        float range;
        Vector3 nearest;
    };
    // The terrace stands on x -25 to -15 and z 15 to 25, with its top at 3; the yard ends at x 30.
    for (const auto& [point, range, nearest] : {
             // The mesh ends half a metre inside each edge, hence 15.5 and 29.5. In the fourth
             // case the terrace's edge, about 0.7 away, beats the yard 3.2 below.
             Case{{-20, 3.2f, 20}, 1, {-20, 3, 20}},
             Case{{-20, 3.2f, 20}, 5, {-20, 3, 20}},
             Case{{-13, 0.2f, 20}, 5, {-13, 0, 20}},
             Case{{-14.8f, 3.2f, 20}, 5, {-15.5f, 3, 20}},
             Case{{34, 0.5f, 3}, 6, {29.5f, 0, 3}},
             Case{{3, 0.5f, 34}, 6, {3, 0, 29.5f}},
         }) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z << " within " << range);
        const auto found = NavMesh::NearestPoint(point, range);
        ASSERT_TRUE(found);
        EXPECT_NEAR(found->x, nearest.x, 0.3f);
        EXPECT_NEAR(found->y, nearest.y, 0.05f);
        EXPECT_NEAR(found->z, nearest.z, 0.3f);
    }
}

TEST_F(NavigationTest, AnAgentDropsOverALinkAndWalksRoundTheWall) {
    Bake();
    NavAgent& agent = Walking({-20, 3, 20}, {0, 0, -10});
    // The agent now halts at the link and stays on it until CompleteLink is called.
    agent.crossesLinks = false;
    ASSERT_TRUE(AdvanceUntil([&] { return agent.IsOnLink(); }, 3s));
    Advance(1s);
    EXPECT_TRUE(agent.IsOnLink() && agent.IsOnMesh());
    EXPECT_LT(Distance(agent.LinkEnd(), {-13, 0, 20}), 0.3f);
    agent.CompleteLink();
    EXPECT_TRUE(Reaches(agent, {0, 0, -10}));
    // The second agent keeps the default setting and crosses without help.
    EXPECT_TRUE(Reaches(Walking({-20, 3, 20}, {-5, 0, 20}), {-5, 0, 20})) << "by itself";
}

TEST_F(NavigationTest, AnObstacleStopsAgentsButNotPathQueries) {
    Bake();
    NavAgent& agent = Walking({0, 0, -20}, {12, 0, 10});
    Advance(0.5s);
    // The path was already planned when the gate closes the gap; it spans x 9.5 to 14.5.
    SceneObject& gate = Scene::Create("Gate");
    gate.SetPosition({12, 0, 0});
    gate.Add<NavObstacle>(Vector3(5, 3, 1), kUp);
    Advance(8s);
    // The gate's near face is at z -0.5, and the agent stops its own half width before it.
    EXPECT_NEAR(agent.Position().z, -1, 0.5f);
    EXPECT_TRUE(NavMesh::FindPath(agent.Position(), {12, 0, 10})->complete);

    // Now the gate stands in the open beyond the gap, where there is room to walk round it. The
    // collider lets Reaches notice an agent that walks through.
    gate.SetPosition({12, 0, 5});
    gate.Add<BoxCollider>(Vector3(5, 3, 1), kUp);
    EXPECT_TRUE(Reaches(agent, {12, 0, 10}));
}

TEST_F(NavigationTest, AnAgentHeedsItsSettingsAndOutsideMoves) {
    Bake();
    NavAgent& agent = Walking({0, 0, -20}, {20, 0, -20});
    agent.stoppingDistance = 2;
    Advance(1s);
    EXPECT_NEAR(agent.Velocity().x, 7, 0.1f);
    EXPECT_LT(Angle(agent.Object().Forward(), kRight), 1);
    agent.isStopped = true;
    const Vector3 held = agent.Position();
    Advance(1s);
    EXPECT_EQ(agent.Position(), held);

    agent.isStopped = false;
    // Moved by hand rather than by Warp; the agent must go on from here to its old goal and stop 2
    // short of it, at z -18.
    agent.Object().SetPosition({20, 0, -5});
    EXPECT_TRUE(Reaches(agent, {20, 0, -18}));
    agent.Warp({0, 0, 80});
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavigationTest, ACrowdSqueezesThroughTheGapAfterAMovingGoalAndSpreadsOut) {
    Bake();
    std::vector<Ref<NavAgent>> crowd;
    for (int i = 0; i < 40; ++i) {
        // Five rows of eight, a metre apart, on the near side of the wall.
        crowd.emplace_back(Walking(Vector3(i % 8, 0, -10 - i / 8), kZero));
        crowd.back()->speed = 3;
        crowd.back()->stoppingDistance = 3.5f;
    }
    // The goal slides from x -5 to 5 during the first 500 frames and then rests, which leaves 1000
    // frames for catching up.
    for (int frame = 0; frame < 1500; ++frame) {
        for (const auto& agent : crowd)
            agent->SetDestination({std::min(-5 + 0.02f * static_cast<float>(frame), 5.0f), 0, 15});
        StepFrame();
    }
    for (const auto& agent : crowd) {
        EXPECT_LT(Distance(agent->Position(), {5, 0, 15}), 7);
        for (const auto& other : crowd)
            EXPECT_TRUE(agent == other || Distance(agent->Position(), other->Position()) > 0.4f);
    }
}

TEST_F(NavigationTest, ALargeClutteredMapIsCrossedFromCornerToCorner) {
    // A second ground of 250 by 250, from x 35 to 285, apart from the yard. The clutter keeps 10
    // away from its edges, which leaves the corners free.
    Block({160, -0.5f, 0}, {250, 1, 250});
    for (int i = 0; i < 1200; ++i) {
        Block({Random::Range(45.0f, 275.0f), 1, Random::Range(-115.0f, 115.0f)},
              {Random::Range(0.5f, 5.0f), 3, Random::Range(0.5f, 3.0f)});
        // Block has just added the last child, so this turns the box made above.
        map.Child(map.ChildCount() - 1).SetEulerAngles({0, Random::Range(0.0f, 90.0f), 0});
    }
    Bake();
    // The diagonal is about 345 long, some 49 s at speed 7; the limit leaves time for detours.
    EXPECT_TRUE(Reaches(Walking({38, 0, -122}, {282, 0, 122}), {282, 0, 122}, 70s));
}

}  // namespace

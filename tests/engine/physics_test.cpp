/*
 * Tests collision queries, bodies, triggers, joints and the character controller. Several query
 * tests compare the engine with a plain reference that casts at colliders or triangles one by one,
 * so any way of searching must give the same answers. Tests of bodies set up a scene, let time
 * pass and then read positions or the contacts that a Witness wrote down. Random scenes use fixed
 * seeds, so that a failure can be repeated.
 */
#include "engine/physics/physics.h"

#include <random>

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/triangle_mesh.h"
#include "support/engine_test.h"

namespace {

// Layer numbers, not masks: queries take MaskOf of them.
constexpr int kWorld = 1, kThing = 2, kLimb = 3;

MATCHER_P2(IsNear, point, range, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, point) <= range;
}

// Writes down the contact events of its object as text, in the order they arrive, so that a test
// can compare the whole sequence and notice a repeated or missing event. The latest collision is
// kept for tests that look at its details.
struct Witness : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Object().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().name); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.other->Object().name);
        last = collision;
    }
    std::vector<std::string> heard;
    Collision last{};
};

class PhysicsTest : public EngineTest {
protected:
    ~PhysicsTest() override {
        // Which layers meet is set for the whole process rather than for a scene, so a test that
        // narrows it would change the ones after it.
        for (int layer = 0; layer < kLayerCount; ++layer) Physics::SetLayersMet(layer, kAllLayers);
    }
    static SceneObject& At(std::string name, Vector3 position, int layer) {
        SceneObject& object = Scene::Create(std::move(name));
        object.SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    static SceneObject& Block(std::string name, Vector3 center, Vector3 size, Vector3 angles = {}) {
        SceneObject& block = At(std::move(name), center, kWorld);
        block.SetEulerAngles(angles);
        block.Add<BoxCollider>(size);
        return block;
    }
    // The box is centred half a metre down, which puts its top at y 0.
    static void Floor() { Block("Floor", {0, -0.5f, 0}, {250, 1, 250}); }
    static void MeshFloor() {
        // Two triangles that share a diagonal, wound so that their normals point up.
        At("Floor", kZero, kWorld)
            .Add<MeshCollider>(std::vector<Vector3>{{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}},
                               std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }
    // The body comes with a witness, which tests fetch from its object to see what it touched.
    static RigidBody& Ball(Vector3 position, Vector3 velocity = {}) {
        SceneObject& ball = At("Ball", position, kThing);
        ball.Add<SphereCollider>(0.1f);
        ball.Add<Witness>();
        auto& body = ball.Add<RigidBody>();
        body.velocity = velocity;
        return body;
    }
    /// Where a controller that starts at the origin ends after walking along +Z under gravity.
    static Vector3 WalkForward(Seconds time) {
        SceneObject& walker = At("Walker", kZero, kThing);
        auto& controller = walker.Add<CharacterController>(0.4f, 2.0f, kUp);
        float fall = 0;
        // Walks and falls in two separate moves a frame: the level one may climb a step, the other
        // brings the walker back to the ground.
        for (int frame = 0; frame < RoundToInt(time / kTestFrame); ++frame) {
            controller.Move(kForward * 5.0f * kTestFrame.count());
            // The speed of falling builds up frame by frame in the air and starts from zero after
            // each landing.
            fall = controller.IsGrounded() ? 0 : fall + Physics::kGravity.y * kTestFrame.count();
            controller.Move(kUp * fall * kTestFrame.count());
        }
        // Switched off, so that it does not stand in the way of the next walk from the same spot.
        walker.SetActive(false);
        return walker.Position();
    }
    /// What the colliders by themselves would give a sweep: the nearest, and of equally near ones the earliest.
    static std::optional<std::pair<float, const Collider*>> NearestAlone(const std::vector<Ref<Collider>>& all,
                                                                         const physics::Sweep& sweep) {
        std::optional<std::pair<float, const Collider*>> nearest;
        for (const auto& collider : all) {
            // A query ignores what is switched off, so the reference must do so too.
            if (!collider->Enabled() || !collider->Object().IsActive()) continue;
            const auto impact = physics::Cast(collider->WorldShape(), sweep);
            // Strictly less: of equally near colliders the first in the list stays, which is why
            // callers list them in order of creation.
            if (impact && (!nearest || impact->distance < nearest->first))
                nearest = {{impact->distance, collider.Get()}};
        }
        return nearest;
    }
};

TEST_F(PhysicsTest, CastsFindTheNearestSurfaceOfEachShape) {
    Block("Box", {0, 1, 10}, {2, 2, 2}, {0, 90, 0});
    At("Sphere", {10, 1, 10}, kWorld).Add<SphereCollider>(1.0f);
    At("Capsule", {20, 1, 10}, kWorld).Add<CapsuleCollider>(1.0f, 5.0f);
    // Wide enough, from x -10 to 30, to stand behind all three shapes.
    Block("Behind", {10, 1, 20}, {40, 4, 1});
    for (const auto& [x, name] : {std::pair{0.0f, "Box"}, {10.0f, "Sphere"}, {20.0f, "Capsule"}}) {
        // The direction is three units long on purpose: the hit point must not depend on its
        // length.
        const auto ray = Physics::Raycast({x, 1, 0}, kForward * 3.0f, 1000, MaskOf(kWorld));
        ASSERT_TRUE(ray) << name;
        EXPECT_EQ(ray->collider->Object().name, name);
        EXPECT_THAT(ray->point, IsNear(Vector3(x, 1, 9), 0.01f));
        EXPECT_THAT(ray->normal, IsNear(-kForward, 0.01f));
        // The near surface is at z 9, and a ball of radius 0.5 touches it half a metre sooner.
        EXPECT_NEAR(Physics::SphereCast({x, 1, 0}, 0.5f, kForward, 20, kAllLayers)->distance, 8.5f, 0.01f);
        // A ray that starts inside a shape passes out of it and hits what lies beyond.
        EXPECT_EQ(Physics::Raycast({x, 1, 10}, kForward, 20, kAllLayers)->collider->Object().name, "Behind")
            << "from inside " << name;
        // Ends 0.1 short of the surface.
        EXPECT_FALSE(Physics::IsLineBlocked({x, 1, 0}, {x, 1, 8.9f}, kAllLayers));
    }
    EXPECT_FALSE(Physics::Raycast(kUp, kForward, 1000, MaskOf(kThing)));
    // No direction and a NaN end both give no hit.
    EXPECT_FALSE(Physics::Raycast(kUp, kZero, 1000, kAllLayers));
    EXPECT_FALSE(Physics::Linecast(kUp, {NAN, 0, 0}, kAllLayers));

    MeshFloor();
    EXPECT_THAT(Physics::Raycast({-5, 3, -5}, kDown, 10, kAllLayers)->normal, IsNear(kUp, 0.01f));
    // From a height of 3, a ball of radius 1 travels 2 until it touches.
    EXPECT_NEAR(Physics::SphereCast({-5, 3, -8}, 1, kDown, 10, kAllLayers)->distance, 2, 0.01f);
}

TEST_F(PhysicsTest, ALineTriesWhatBlockedTheLatestFirstAndStillAnswersAsAloneItWould) {
    SceneObject& wall = Block("Wall", {0, 1, 10}, {4, 2, 1});
    At("Post", {10, 1, 10}, kThing).Add<SphereCollider>(1.0f);
    // Upright strips a metre wide, two triangles each, across x from 20 to 40, with the one from 30 to 31 left out.
    SceneObject& strips = At("Strips", kZero, kWorld);
    std::vector<Vector3> corners;
    std::vector<std::uint32_t> indices;
    for (int x = 20; x < 40; ++x) {
        if (x == 30) continue;
        const auto first = static_cast<std::uint32_t>(corners.size());
        const auto low = static_cast<float>(x), high = low + 1;
        corners.insert(corners.end(), {{low, 0, 15}, {low, 2, 15}, {high, 2, 15}, {high, 0, 15}});
        // Indices count from the strip's own first corner, since all the strips share one list of
        // corners.
        for (const std::uint32_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
    }
    strips.Add<MeshCollider>(corners, indices);

    LineBlockers blockers;
    // Asks the same question without and with the remembered blockers, and expects one answer. The
    // one without them is returned, so the memory cannot distort what the test compares.
    const auto blocked = [&](float x, LayerMask mask = kAllLayers) {
        const bool alone = Physics::IsLineBlocked({x, 1, 0}, {x, 1, 20}, mask);
        EXPECT_EQ(Physics::IsLineBlocked({x, 1, 0}, {x, 1, 20}, mask, blockers), alone) << x;
        return alone;
    };
    // The newest blocker stands in front.
    const auto latest = [&] { return blockers.Latest().front(); };
    EXPECT_TRUE(blocked(0));
    EXPECT_EQ(latest().collider->Object().name, "Wall");
    // Shapes that are not meshes have no triangle to name.
    EXPECT_EQ(latest().triangle, -1);
    EXPECT_FALSE(blocked(0, MaskOf(kThing))) << "a blocker of a layer that this line ignores";
    EXPECT_FALSE(blocked(5)) << "a blocker that is not in the way";
    EXPECT_TRUE(blocked(10));
    EXPECT_EQ(latest().collider->Object().name, "Post");

    // Each strip is blocked by a triangle that no line before met, and the oldest are forgotten.
    for (int x = 20; x < 40; ++x) EXPECT_EQ(blocked(static_cast<float>(x) + 0.3f), x != 30) << x;
    EXPECT_EQ(blockers.Latest().size(), LineBlockers::kKept);
    EXPECT_EQ(latest().collider->Object().name, "Strips");
    // The triangle that blocked the line at x 39.3, kept for comparison after another has moved to
    // the front.
    const int lastStrip = latest().triangle;
    EXPECT_GE(lastStrip, 0);
    EXPECT_TRUE(blocked(36.3f));
    EXPECT_NE(latest().triangle, lastStrip) << "a kept triangle comes first again";
    EXPECT_TRUE(blocked(39.3f));
    EXPECT_EQ(latest().triangle, lastStrip);
    EXPECT_EQ(blockers.Latest().size(), LineBlockers::kKept);
    EXPECT_FALSE(blocked(30.5f)) << "through the gap, beside a kept triangle";

    // The gap moves along to x 33 to 34, where an unmoved mesh would still block.
    strips.SetPosition({3, 0, 0});
    EXPECT_FALSE(blocked(33.3f)) << "through the gap, where a kept triangle was before its mesh moved";
    // The mesh is now at z 45, beyond the line's end at 20.
    strips.SetPosition({0, 0, 30});
    EXPECT_FALSE(blocked(39.3f)) << "a kept triangle whose mesh has moved away";
    // Puts the wall in front by hand, so that the next line is sure to try it first.
    blockers.Note({wall.Get<Collider>()});
    wall.SetPosition({0, 1, 30});
    EXPECT_FALSE(blocked(0)) << "a blocker that has moved away";
    // Back in the line's way, so that only being switched off can let the line pass.
    wall.SetPosition({0, 1, 10});
    wall.SetActive(false);
    EXPECT_FALSE(blocked(0)) << "a blocker that is switched off";
    // Likewise put back first, so that the next answer depends on the switch alone.
    strips.SetPosition(kZero);
    strips.SetActive(false);
    EXPECT_FALSE(blocked(39.3f)) << "a kept triangle whose mesh is switched off";
}

TEST_F(PhysicsTest, AShortProbeDownFindsWhatTheNearestOfAllCollidersAloneWouldFind) {
    // Boxes of all sizes and turns strewn over a mesh floor, some of them straddling the probes' columns, and some
    // posts of another layer that the probes heed.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-20, 20), size(0.2f, 6), turn(0, 360), height(0, 2);
    MeshFloor();
    // The floor was created first and so comes first; the list must follow the order of creation
    // for ties to come out alike.
    std::vector<Ref<Collider>> all{Scene::Find("Floor")->Get<Collider>()};
    for (int i = 0; i < 80; ++i) {
        SceneObject& block = Block("Block", {across(random), height(random), across(random)},
                                   {size(random), size(random) / 3, size(random)}, {0, turn(random), 0});
        all.emplace_back(block.Get<Collider>());
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject& post = At("Post", {across(random), 1, across(random)}, kThing);
        post.Add<CapsuleCollider>(0.3f, 2.0f, kZero);
        all.emplace_back(post.Get<Collider>());
    }
    const auto alone = [&](Vector3 from, float length) { return NearestAlone(all, {from, kDown, length}); };
    std::vector<Vector3> probes;
    // Starts lie between 0.6 and 2.6 high and probes reach 1.6 down, so some of them end above the
    // floor and find nothing unless a block is there.
    for (int i = 0; i < 400; ++i) probes.push_back({across(random), height(random) + 0.6f, across(random)});
    const auto probeAll = [&](const char* when) {
        for (const Vector3& from : probes) {
            const auto hit = Physics::Raycast(from, kDown, 1.6f, kAllLayers);
            const auto expected = alone(from, 1.6f);
            ASSERT_EQ(hit.has_value(), expected.has_value()) << when << " at " << from.x << ", " << from.z;
            if (!hit) continue;
            // Exactly equal, not merely close: a quicker search may pass over shapes but must not
            // alter the result.
            EXPECT_EQ(hit->distance, expected->first) << when;
            EXPECT_EQ(hit->collider.Get(), expected->second) << when;
        }
    };
    // The first round lists the columns, the second goes by the lists.
    probeAll("at first");
    probeAll("again");
    // Blocks that move, come and go must be found where they now are.
    for (int i = 1; i < 20; ++i) all[i]->Object().SetPosition(probes[i] - Vector3(0, 0.5f, 0));
    all[20]->Object().SetActive(false);
    // Its top is 0.2 below the probe's start, in a column that has already been searched.
    SceneObject& late = Block("Late", probes[30] - Vector3(0, 0.3f, 0), {1, 0.2f, 1});
    // Added at the end, as the last one created.
    all.emplace_back(late.Get<Collider>());
    probeAll("after moves");
    probeAll("after moves, again");
}

TEST(MeshCast, FindsWhatTheNearestOfItsTrianglesAloneWouldFind) {
    // Rough, folded ground far from the origin, with rays and spheres along it, across it and down into it.
    constexpr int kSide = 24;
    // Near 800, neighbouring floats are about 0.00006 apart, so bounds that ignore rounding could
    // lose a triangle here.
    constexpr Vector3 kFarOff(700, 0, 800);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> any(-1, 1);
    std::vector<Vector3> points;
    for (int x = 0; x <= kSide; ++x) {
        // Z runs fastest, so the point at (x, z) has the index x * 25 + z.
        for (int z = 0; z <= kSide; ++z) points.push_back(kFarOff + Vector3(x, 3 * any(random), z));
    }
    std::vector<std::uint32_t> corners;
    std::vector<physics::Triangle> triangles;
    std::vector<std::unique_ptr<physics::TriangleMesh>> alone;
    for (std::uint32_t x = 0; x < kSide; ++x) {
        for (std::uint32_t z = 0; z < kSide; ++z) {
            // The corner at (x, z) and the one a step further along X: for x 1 and z 2 these are
            // 27 and 52.
            const std::uint32_t at = x * (kSide + 1) + z, next = at + kSide + 1;
            // The two halves of a cell share the edge from `at + 1` to `next`, which leaves no
            // crack between them.
            for (const auto& triangle : {std::array{at, at + 1, next}, std::array{next, at + 1, next + 1}}) {
                corners.insert(corners.end(), triangle.begin(), triangle.end());
                triangles.push_back({points[triangle[0]], points[triangle[1]], points[triangle[2]]});
                // Each triangle also becomes a mesh of its own from the very same points, so that
                // distances can be compared exactly.
                alone.push_back(std::make_unique<physics::TriangleMesh>(
                    std::vector{points[triangle[0]], points[triangle[1]], points[triangle[2]]},
                    std::vector<std::uint32_t>{0, 1, 2}));
            }
        }
    }
    const physics::TriangleMesh whole(points, corners);
    // Read by the shape function below through its reference, so it must be set before a cast; the
    // whole mesh and the single triangles then turn alike.
    bool turned = false;
    // Turned about a corner of the ground, which stays where it is.
    const auto shapeOf = [&](const physics::TriangleMesh& mesh) {
        const Quaternion turn = turned ? Euler(10, 30, -5) : kNoRotation;
        // A point p lands at turn * p + position, so this offset brings the far corner back to
        // where it was.
        return physics::Shape{
            .kind = physics::Shape::Kind::Mesh, .position = kFarOff - turn * kFarOff, .rotation = turn, .mesh = &mesh};
    };
    // What the nearest of the triangles by themselves would give.
    const auto nearestAlone = [&](const physics::Sweep& sweep) {
        std::optional<physics::Impact> nearest;
        for (const auto& triangle : alone) {
            const auto impact = physics::Cast(shapeOf(*triangle), sweep);
            // The first of equally near triangles stays.
            if (impact && (!nearest || impact->distance < nearest->distance)) nearest = impact;
        }
        return nearest;
    };
    int hits = 0;
    for (int test = 0; test < 300; ++test) {
        const Vector3 origin =
            kFarOff + Vector3(kSide / 2.0f * (1 + any(random)), 4 * any(random), kSide / 2.0f * (1 + any(random)));
        // Leans downward, so that more of the rays meet the ground.
        const Vector3 slant = Normalized(Vector3(any(random), any(random) - 0.5f, any(random)));
        // Every fourth sweep goes straight down and every third is a ball rather than a ray;
        // lengths run from 2.5 to about 50.
        const physics::Sweep sweep{origin, test % 4 == 0 ? kDown : slant, 2.5f + kSide * (1 + any(random)),
                                   test % 3 == 0 ? 0.3f : 0.0f};
        turned = test % 2 == 1;
        const auto nearest = nearestAlone(sweep);
        const auto found = physics::Cast(shapeOf(whole), sweep);
        ASSERT_EQ(found.has_value(), nearest.has_value()) << test;
        // A cast that takes any hit may return a farther one, so just whether it hit is compared.
        EXPECT_EQ(physics::Cast(shapeOf(whole), sweep, /*anyWillDo=*/true).has_value(), nearest.has_value()) << test;
        if (!found) continue;
        ++hits;
        EXPECT_EQ(found->distance, nearest->distance) << test;
        EXPECT_THAT(found->normal, IsNear(nearest->normal, 1e-4f)) << test;
    }
    // Guards the test itself: if nearly all the sweeps hit, or hardly any did, the comparison
    // would show little.
    EXPECT_GT(hits, 100);
    EXPECT_LT(hits, 290);

    // Short probes for the ground, whose bounds the tree is searched with, and such bounds by themselves.
    int landed = 0;
    for (int test = 0; test < 400; ++test) {
        // Between half a metre below zero and 3.5 above it, over ground that varies by 3 either
        // way: some probes start under the surface and some above it.
        const Vector3 above = kFarOff + Vector3(kSide / 2.0f * (1 + any(random)), 1.5f + 2 * any(random),
                                                kSide / 2.0f * (1 + any(random)));
        const physics::Sweep probe{above, kDown, 1.6f};
        turned = false;
        const auto nearest = nearestAlone(probe);
        const auto found = physics::Cast(shapeOf(whole), probe);
        ASSERT_EQ(found.has_value(), nearest.has_value()) << test;
        if (found) {
            EXPECT_EQ(found->distance, nearest->distance) << test;
        }
        landed += found.has_value();

        // Half of the bounds are thin columns, the rest reach up to 4 metres to each side.
        const float reach = test % 2 == 0 ? 0.01f : 2 * (1 + any(random));
        const physics::Bounds bounds{above - kUp * 4.0f - reach, above + reach};
        std::vector<physics::Triangle> visited;
        whole.ForEachIn(bounds, [&](const physics::Triangle& triangle) { visited.push_back(triangle); });
        for (const physics::Triangle& triangle : triangles) {
            const physics::Bounds extent{glm::min(glm::min(triangle[0], triangle[1]), triangle[2]),
                                         glm::max(glm::max(triangle[0], triangle[1]), triangle[2])};
            // The search may visit more triangles than needed but must not leave out one whose
            // bounds meet these.
            if (bounds.Meets(extent)) {
                EXPECT_THAT(visited, testing::Contains(triangle)) << test;
            }
        }
    }
    EXPECT_GT(landed, 50);
}

TEST_F(PhysicsTest, OverlapsSeeMovesAtOnceAndKeepTheOrderOfCreation) {
    std::vector<Ref<Collider>> colliders;
    // X falls as the number rises, so the order of creation is the reverse of the order in space:
    // number 99 is at 101, number 101 at 99.
    for (int i = 0; i < 200; ++i)
        colliders.emplace_back(At("Unit", Vector3(200 - i, 0, 0), kThing).Add<SphereCollider>(0.4f));
    // Centres may be up to 1 + 0.4 away, which takes in the neighbours at 1 but not those at 2.
    EXPECT_THAT(Physics::OverlapSphere({100, 0, 0}, 1, kAllLayers),
                testing::ElementsAre(colliders[99], colliders[100], colliders[101]));
    // No frame passes between these changes and the query, which must see them all. Number 3 comes
    // within reach, 99 is switched off and 101 leaves the layer asked for.
    colliders[3]->Object().SetPosition({100, 1, 0});
    colliders[99]->SetEnabled(false);
    colliders[101]->Object().SetLayer(kWorld);
    // Number 3 was moved last but created first, and so is listed first.
    EXPECT_THAT(Physics::OverlapSphere({100, 0, 0}, 1, MaskOf(kThing)),
                testing::ElementsAre(colliders[3], colliders[100]));
}

TEST_F(PhysicsTest, ALongCastFindsWhatTheNearestOfAllCollidersAloneWouldFind) {
    // Blocks, balls and units of limbs in a crowd, shot through from everywhere in every direction.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-30, 30), size(0.2f, 4), turn(0, 360), height(0, 3), unit(-1, 1);
    MeshFloor();
    std::vector<Ref<Collider>> all{Scene::Find("Floor")->Get<Collider>()};
    for (int i = 0; i < 60; ++i) {
        all.emplace_back(Block("Block", {across(random), height(random), across(random)},
                               {size(random), size(random), size(random)}, {turn(random), turn(random), 0})
                             .Get<Collider>());
        SceneObject& ball = At("Ball", {across(random), height(random), across(random)}, kThing);
        // The radius runs from 0.05 to 1.
        all.emplace_back(ball.Add<SphereCollider>(size(random) / 4));
        SceneObject& body = At("Unit", {across(random), 0, across(random)}, kThing);
        // The group's ball reaches from -0.2 to 2.2 above the ground and so encloses every limb,
        // the topmost of which ends at 2.05.
        body.Add<ColliderGroup>(1.2f, kUp);
        for (const float up : {0.5f, 1.2f, 1.8f}) {
            SceneObject& limb = body.AddChild("Limb");
            limb.SetLayer(kLimb);
            limb.SetLocalPosition(kUp * up);
            all.emplace_back(limb.Add<SphereCollider>(0.25f));
        }
    }
    // Two that lie exactly alike: the earlier is the one hit.
    all.emplace_back(Block("Twin", {0, 1, 40}, {2, 2, 2}).Get<Collider>());
    all.emplace_back(Block("Twin", {0, 1, 40}, {2, 2, 2}).Get<Collider>());
    // The twins are the last two in the list, so this is the earlier one.
    ASSERT_EQ(Physics::Raycast({0, 1, 35}, kForward, 1000, kAllLayers)->collider.Get(), all[all.size() - 2].Get());
    for (int i = 0; i < 600; ++i) {
        // Starting points lie among the shapes and sometimes within one, which a ray then leaves
        // without a hit.
        const Vector3 from{across(random), height(random) + 0.1f, across(random)};
        const Vector3 direction = Normalized(Vector3(unit(random), unit(random) / 2, unit(random)));
        const auto hit = Physics::Raycast(from, direction, 1000, kAllLayers);
        const auto expected = NearestAlone(all, {from, direction, 1000});
        ASSERT_EQ(hit.has_value(), expected.has_value()) << "ray " << i;
        if (!hit) continue;
        // Unlike the short probes, long rays get a little slack in distance, but the collider must
        // be the very same.
        EXPECT_NEAR(hit->distance, expected->first, 1e-4f) << "ray " << i;
        EXPECT_EQ(hit->collider.Get(), expected->second) << "ray " << i;
    }
}

TEST_F(PhysicsTest, QueriesFindAllOfAPileThatGrewOneStoneAtATime) {
    // Each stone comes nearer the first than the one before it, and is taken up alone by the query after it: the tree
    // grows a branch far deeper than a balanced one has.
    for (int i = 0; i < 200; ++i) At("Far", Vector3(i, 0, 1000), kThing).Add<SphereCollider>(0.4f);
    std::vector<Ref<Collider>> pile{At("Stone", kZero, kThing).Add<SphereCollider>(0.4f)};
    std::vector<Ref<Collider>> near = pile;
    // X shrinks by 0.4 each time, from 1000 to about 1e-32 for the last stone, which a float can
    // still hold. The radius shrinks along with it.
    for (float x = 1000; pile.size() < 90; x *= 0.4f) {
        pile.emplace_back(At("Stone", Vector3(x, 0, 0), kThing).Add<SphereCollider>(x / 100));
        // A stone's near side is at 0.99 * x; those within the later query's radius are noted in
        // order of creation.
        if (x * 0.99f < 0.5f) near.push_back(pile.back());
        // This query is what makes the engine take up the new stone before the next is made. It
        // always hits the first stone, whose side is at -0.4.
        EXPECT_TRUE(Physics::Raycast({-1, 0, 0}, kRight, 1, kAllLayers));
    }
    EXPECT_EQ(Physics::OverlapSphere(kZero, 0.5f, MaskOf(kThing)), near);
    // Comes down through the tiniest stones, but they lie inside the first one, whose top at 0.4
    // is met sooner.
    const auto hit = Physics::Raycast({1e-30f, 1, 0}, kDown, 2, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, pile[0]);
}

TEST_F(PhysicsTest, AGroupPlacesItsMembersOnlyForAQueryThatComesNear) {
    SceneObject& unit = At("Unit", {0, 0, 10}, kThing);
    // A ball of radius 2 around a point one metre up stands for the members until a query comes
    // near.
    auto& group = unit.Add<ColliderGroup>(2.0f, kUp);
    SceneObject& head = unit.AddChild("Head");
    head.SetLayer(kLimb);
    head.Add<SphereCollider>(0.2f);
    int placed = 0;
    // Puts the head at its height only on request, so the ray further down can hit it only if this
    // has run.
    group.placeMembers = [&] {
        ++placed;
        head.SetLocalPosition(kUp * 1.8f);
    };
    // Passes 5 to the side of the unit, well outside the group's radius of 2.
    EXPECT_FALSE(Physics::Raycast({5, 1.8f, 0}, kForward, 100, MaskOf(kLimb)));
    EXPECT_EQ(placed, 0);
    unit.SetPosition({5, 0, 10});
    EXPECT_TRUE(Physics::Raycast({5, 1.8f, 0}, kForward, 100, MaskOf(kLimb)));

    // A loose group's members may be anywhere: the head is now 25 away from the unit and must
    // still be found.
    group.SetLoose(true);
    head.SetPosition({30, 0, 10});
    EXPECT_TRUE(Physics::Raycast({30, 0, 0}, kForward, 100, MaskOf(kLimb)));
}

TEST_F(PhysicsTest, ABodyFallsReportsItsLandingOnceAndSleeps) {
    Floor();
    RigidBody& ball = Ball({3, 2, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return ball.IsAsleep(); }, 6s));
    // At rest the centre lies one radius above the floor.
    EXPECT_THAT(ball.Position(), IsNear(Vector3(3, 0.1f, 0), 0.05f));
    EXPECT_THAT(ball.Object().Get<Witness>()->heard, testing::ElementsAre("hit Floor"));

    // Below the floor, where nothing holds the ball up. Had the move swept, the floor would have
    // stopped it; still asleep, it would stay at -5.
    ball.Object().SetPosition({3, -5, 0});
    Advance(0.2s);
    EXPECT_LT(ball.Position().y, -5) << "placing a body does not sweep, and wakes it";
}

TEST_F(PhysicsTest, ABodyAsleepOnTheFloorStillLiesOnItWhenAnotherFallsOnIt) {
    Floor();
    RigidBody& under = Ball({3, 0.1f, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return under.IsAsleep(); }, 3s));
    // Slightly to one side, so that it strikes the sleeping ball and rolls off rather than
    // balancing on it.
    Ball({3.05f, 3, 0});
    float lowest = under.Position().y;
    for (int frame = 0; frame < 100; ++frame) {
        Advance(kTestFrame);
        // The lowest point is tracked frame by frame, because a short dip into the floor would be
        // gone by the end.
        lowest = std::min(lowest, under.Position().y);
    }
    // The centre rests at 0.1, so this allows a dip of up to 0.02.
    EXPECT_GT(lowest, 0.08f);
    EXPECT_THAT(under.Object().Get<Witness>()->heard, testing::ElementsAre("hit Floor", "hit Ball"))
        << "its touch of the floor goes on through its sleep";
}

TEST_F(PhysicsTest, AForceActsForOneStepAndAFastProjectileBouncesOffAThinWall) {
    Block("Wall", {0, 0, 30.7f}, {10, 10, 0.05f});
    RigidBody& ball = Ball(kZero);
    ball.useGravity = false;
    ball.sweeps = ball.interpolates = true;
    ball.bounciness = 0.5f;
    ball.AddForce(kForward * 5000.0f);
    // Frames of 7 ms, so that frames and physics steps do not fall together. The speed shows that
    // the force was applied once and not again in later steps.
    Advance(0.1s, 0.007s);
    EXPECT_NEAR(ball.velocity.z, 100, 0.1f);
    // At a speed of 100 the ball covers 0.7 in a frame, more than the wall's 0.05 and its own 0.2
    // together, so without sweeping it could pass through. It meets the wall about 0.3 s after the
    // start.
    Advance(0.4s, 0.007s);
    const auto witness = ball.Object().Get<Witness>();
    ASSERT_THAT(witness->heard, testing::ElementsAre("hit Wall"));
    // The normal points from the wall back at the ball.
    EXPECT_THAT(witness->last.normal, IsNear(-kForward, 0.01f));
    // A bounciness of 0.5 returns half of the speed.
    EXPECT_NEAR(ball.velocity.z, -50, 2);
}

TEST_F(PhysicsTest, TriggersReportBodiesOfTheLayersTheyMeet) {
    auto& trap = *Block("Trap", kZero, {2, 2, 2}).Get<Collider>();
    trap.isTrigger = true;
    const auto& heard = trap.Object().Add<Witness>().heard;
    // Lies within the trap but has no body, so it must not be reported.
    Block("Scenery", kZero, {1, 1, 1});
    RigidBody& ball = Ball(kZero);
    // Kinematic, so that it stays in the trap instead of falling out.
    ball.SetKinematic(true);
    Advance(0.1s);
    // Switching the trap off and on makes it report the ball anew, without an exit in between.
    trap.SetEnabled(false);
    trap.SetEnabled(true);
    Advance(0.1s);
    ball.Object().SetPosition({0, 0, -10.5f});
    Advance(0.1s);
    EXPECT_THAT(heard, testing::ElementsAre("enter Ball", "enter Ball", "exit Ball"));

    // The ball's layer now meets none, so its return adds nothing to the three events heard.
    Physics::SetLayersMet(kThing, 0);
    ball.Object().SetPosition(kZero);
    Advance(0.1s);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(PhysicsTest, ATriggerTellsOfManyComingAndGoingInTheOrderOfTheirCreation) {
    auto& trap = *Block("Trap", kZero, {4, 4, 4}).Get<Collider>();
    trap.isTrigger = true;
    auto& heard = trap.Object().Add<Witness>().heard;
    std::vector<RigidBody*> balls;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        // The first three start in the trap and the other two 10 to the side, well beyond its
        // reach of 2.
        RigidBody& ball = Ball(balls.size() < 3 ? kZero : Vector3(10, 0, 0));
        ball.SetKinematic(true);
        ball.Object().name = name;
        balls.push_back(&ball);
    }
    Advance(0.1s);
    // Taking the list out leaves it empty, so each check sees only the events since the last.
    EXPECT_THAT(std::exchange(heard, {}), testing::ElementsAre("enter A", "enter B", "enter C"));

    // Moved in a jumbled order on purpose: exits must come before entries, each in order of
    // creation. C, which is destroyed, is not reported as leaving.
    balls[4]->Object().SetPosition(kZero);
    balls[1]->Object().SetPosition({10, 0, 0});
    balls[3]->Object().SetPosition(kZero);
    balls[0]->Object().SetPosition({10, 0, 0});
    balls[2]->Object().Destroy();
    Advance(0.1s);
    EXPECT_THAT(std::exchange(heard, {}), testing::ElementsAre("exit A", "exit B", "enter D", "enter E"));

    // The trap's own layer now meets nothing, which counts as the balls inside leaving it.
    Physics::SetLayersMet(kWorld, 0);
    Advance(0.1s);
    EXPECT_THAT(std::exchange(heard, {}), testing::ElementsAre("exit D", "exit E")) << "a trigger that meets nothing";
    // A comes in while the trap is deaf and is told of only when the layers meet again, together
    // with D and E, which never moved.
    balls[0]->Object().SetPosition(kZero);
    Advance(0.1s);
    EXPECT_THAT(heard, testing::IsEmpty());
    Physics::SetLayersMet(kWorld, kAllLayers);
    Advance(0.1s);
    EXPECT_THAT(heard, testing::ElementsAre("enter A", "enter D", "enter E"));
}

TEST_F(PhysicsTest, AFlyingTriggerMissesNothingBetweenSteps) {
    Block("Sheet", {0, 0, 5}, {4, 4, 0.05f});
    RigidBody& flame = Ball(kZero, kForward * 100.0f);
    // Makes the ball's collider a trigger and has the body sweep, in one assignment.
    flame.Object().Get<Collider>()->isTrigger = flame.sweeps = true;
    // Twenty metres in all. The sheet is only 0.05 thick, so the flame may be before it at one
    // step and beyond it at the next, and must still report both entering and leaving.
    Advance(0.2s);
    EXPECT_THAT(flame.Object().Get<Witness>()->heard, testing::ElementsAre("enter Sheet", "exit Sheet"));
}

TEST_F(PhysicsTest, AControllerClimbsWhatItShouldAndNothingElse) {
    MeshFloor();
    struct Case {
        const char* what;
        // `end` is where the walk should finish, and `range` how far off it may be.
        Vector3 center, size, angles, end;
        float range;
    };
    // An unhindered walk covers 5 * 2 = 10 along Z. The step of 0.4 is climbed, the crate of 0.7
    // is not: its face at 3 less the radius of 0.4 stops the walker near 2.6. The beam's underside
    // is at 1.6, too low for a walker 2 high. On the 30 degree ramp, 7 past its centre gives a
    // height of 7 * tan 30, about 4.04; at 58 degrees the slope acts as a wall.
    const Case cases[] = {
        {"step", {0, 0.2f, 13}, {9, 0.4f, 20}, {}, {0, 0.4f, 10}, 0.1f},
        {"kerb and down again", {0, 0.2f, 3}, {9, 0.4f, 2}, {}, {0, 0, 10}, 0.1f},
        {"crate", {0, 0.35f, 13}, {9, 0.7f, 20}, {}, {0, 0, 2.65f}, 0.1f},
        {"thin wall", {0, 2, 3}, {9, 4, 0.02f}, {}, {0, 0, 2.6f}, 0.05f},
        {"low beam", {0, 1.9f, 3}, {9, 0.6f, 0.2f}, {}, {0, 0, 2.5f}, 0.05f},
        {"ramp", {0, 0, 3}, {9, 0.01f, 40}, {-30, 0, 0}, {0, 4.05f, 10}, 0.15f},
        {"cliff", {0, 0, 3}, {9, 0.01f, 40}, {-58, 0, 0}, {0, 0, 2.9f}, 0.3f},
        {"slanted wall", {0, 2, 3}, {40, 4, 0.2f}, {0, -45, 0}, {3.85f, 0, 6.15f}, 0.2f},
    };
    for (const Case& c : cases) {
        SceneObject& block = Block(c.what, c.center, c.size, c.angles);
        EXPECT_THAT(WalkForward(2s), IsNear(c.end, c.range)) << c.what;
        // Clears the way for the next case, which is walked from the same origin.
        block.SetActive(false);
    }
}

TEST_F(PhysicsTest, AJointedChainFallsWithinItsLimitsAndComesToRest) {
    Floor();
    // Limbs meet the world but not each other, since neighbours touch at their joints and would
    // push apart.
    Physics::SetLayersMet(kLimb, MaskOf(kWorld));
    SceneObject& root = At("Doll", {0, 1.5f, 0}, 0);
    // Kept inactive while it is put together, so that bodies, joints and limits all come to life
    // at once.
    root.SetActive(false);
    std::vector<Ref<RigidBody>> limbs;
    for (int i = 0; i < 4; ++i) {
        // Each limb hangs from the one before, half a metre on. Its box is centred 0.25 forward,
        // so the box runs from its own joint to the next.
        SceneObject& limb = (i == 0 ? root : limbs.back()->Object()).AddChild("Limb", kForward * 0.5f);
        limb.SetLayer(kLimb);
        limb.Add<BoxCollider>(Vector3(0.3f, 0.2f, 0.5f), kForward * 0.25f);
        if (i > 0) {
            auto& joint = limb.Add<Joint>();
            joint.connected = limbs.back();
            joint.lowest = kZero;
            // Only a bend about X from 0 to 40 degrees is allowed; the other axes are locked.
            joint.highest = {40, 0, 0};
        }
        limbs.emplace_back(limb.Add<RigidBody>());
    }
    // Its top is at 1.2 and its edge at z 1.5, while the chain starts at a height of 1.5 and
    // reaches from z 0.5 to 2.5, so the outer half hangs over.
    Block("Table", {0, 0.6f, 0}, {3, 1.2f, 3});
    root.SetActive(true);
    ASSERT_TRUE(AdvanceUntil([&] { return limbs[0]->IsAsleep(); }, 15s));
    float bend = 0;
    for (std::size_t i = 1; i < limbs.size(); ++i) {
        const SceneObject& limb = limbs[i]->Object();
        // The joints must still hold: each limb keeps its offset from the one that carries it.
        EXPECT_THAT(limb.LocalPosition(), IsNear(kForward * 0.5f, 0.03f));
        // The limits of 0 to 40 with 3 degrees of slack at either end. DeltaAngle turns a reading
        // such as 358 into -2.
        EXPECT_NEAR(DeltaAngle(0, limb.LocalEulerAngles().x), 20, 23);
        EXPECT_GT(limb.Position().y, 0);
        bend += DeltaAngle(0, limb.LocalEulerAngles().x);
    }
    EXPECT_GT(bend, 30) << "it droops over the table's edge";
}

TEST_F(PhysicsTest, JointedLimbsSleepSoonerThanOtherBodies) {
    Floor();
    Physics::SetLayersMet(kLimb, MaskOf(kWorld));
    // The boxes are 0.2 high and the ball has a radius of 0.1, so from a height of 0.2 each falls
    // the same 0.1.
    SceneObject& upper = At("Upper", {0, 0.2f, 0}, kLimb);
    upper.Add<BoxCollider>(Vector3(0.3f, 0.2f, 0.5f));
    SceneObject& lower = upper.AddChild("Lower", kForward * 0.5f);
    lower.SetLayer(kLimb);
    lower.Add<BoxCollider>(Vector3(0.3f, 0.2f, 0.5f));
    // The joint ties the lower limb to the body that is added to the upper one here.
    lower.Add<Joint>().connected = upper.Add<RigidBody>();
    RigidBody& limb = lower.Add<RigidBody>();
    RigidBody& ball = Ball({3, 0.2f, 0});
    // Both land at once; the limbs then lie still for half a second, the ball for two.
    ASSERT_TRUE(AdvanceUntil([&] { return limb.IsAsleep(); }, 1.5s));
    EXPECT_FALSE(ball.IsAsleep());
    EXPECT_TRUE(AdvanceUntil([&] { return ball.IsAsleep(); }, 3s));
}

}  // namespace

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "match/layers.h"
#include "player/player_test.h"

namespace {

class Escort : public PlayedSoldier {
protected:
    void SetUp() override { TakeSoldier(); }

    /// Walls on both sides of the lane, which the mesh knows of too, leaving a way this wide.
    void Alley(float width) {
        constexpr float kLength = 24, kThickness = 0.4f, kHeight = 3;
        for (const float side : {-1.f, 1.f}) {
            SceneObject& wall = Scene::Create("Wall");
            wall.SetPose(Downrange(kLength / 2 - 2, side * (width + kThickness) / 2) + kUp * (kHeight / 2),
                         LookRotation(lane));
            wall.SetLayer(Layer::kSightBlocker);
            wall.tag = Tag::kEnvironment;
            const Vector3 size(kThickness, kHeight, kLength);
            wall.Add<BoxCollider>(size);
            wall.Add<NavObstacle>(size);
        }
        Advance(0.5s);
    }
};

// A follower in the player's way, in the open or where walls leave no room beside him, moves out of it before he walks
// into it.
TEST_F(Escort, AFollowerGivesWayToThePlayerWhoWalksAtIt) {
    for (const bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "in an alley" : "in the open");
        if (narrow) Alley(2.6f);
        soldier->Object().SetPose(Downrange(10), LookRotation(lane));
        const PlayerState& follower = SpawnSoldier({.at = Downrange(14), .behaviour = AIGroup::kFollowPlayer});
        Advance(2s);
        // He walks at it along the lane, from the side with the longer stretch of it.
        const float at = Dot(follower.Position() - Downrange(0), lane), way = at > 10 ? 1.f : -1.f;
        soldier->Object().SetPose(Downrange(at - way * 5), LookRotation(lane * way));
        Advance(0.1s);
        if (!Controller().IsAiming()) Tap(Key::MouseRight);
        const Vector3 start = soldier->Position();
        InputFeed::Press(Key::W);
        float nearest = 1000;
        const bool walked = AdvanceUntil(
            [&] {
                const Vector3 between = Flat(follower.Position() - soldier->Position());
                if (Dot(between, lane * way) > 0) nearest = std::min(nearest, Length(between));
                return Dot(soldier->Position() - start, lane * way) > 9;
            },
            5s);
        InputFeed::ReleaseAll();
        EXPECT_TRUE(walked);
        EXPECT_GT(nearest, 1.f);
        Advance(0.5s);
    }
}

}  // namespace

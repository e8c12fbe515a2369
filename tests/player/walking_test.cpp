// The player's soldier among the map pieces that it meets on its way: it slides along what it walks into at a slant,
// steps onto what is lower than its step, and stands still where it cannot go on.

#include "content/maps/kit/kit.h"
#include "content/maps/kit/shapes.h"
#include "content/maps/map_layout.h"
#include "content/maps/map_plan.h"
#include "engine/physics/collider.h"
#include "match/layers.h"
#include "player/player_test.h"

namespace {

constexpr std::string_view kGaits[] = {"walk", "walkLeft", "walkRight", "walkBack", "run", "huWalkShake"};
/// The pavement's rise above the road (tiles.toml).
constexpr float kCurbHeight = 0.14f;

class Walking : public PlayedSoldier {
protected:
    void SetUp() override { TakeSoldier(); }

    Vector3 Aside() const { return Cross(kUp, lane); }

    /// Stands a piece of the maps' kit with its face, its +Z, towards the lane.
    void Place(std::string_view piece, float metres, float aside, float yaw = 0) const {
        const Quaternion facing = LookRotation(-Aside()) * Euler(0, yaw, 0);
        content::AddLoosePiece(
            Scene::FindOrCreate("/Pieces"), std::string(piece),
            {&content::Kit::Shared().PieceNamed(piece, DataNode()), content::Frame(Downrange(metres, aside), facing)});
    }

    void Curb(float metres, Vector3 size, float yaw) const {
        SceneObject& curb = Scene::FindOrCreate("/Pieces").AddChild("Curb");
        curb.SetLayer(Layer::kGround);
        curb.tag = Tag::kGround;
        curb.SetPose(Downrange(metres) + kUp * (kCurbHeight - size.y / 2), LookRotation(lane) * Euler(0, yaw, 0));
        curb.Add<BoxCollider>(size);
    }

    /// Holds W for `time` from `metres` down the lane, heading `yaw` degrees off it towards the pieces. Says where
    /// the soldier ended, and whether its legs went in every frame in which it got somewhere.
    std::pair<Vector3, bool> Run(float metres, float yaw, Seconds time) {
        soldier->Object().SetPose(Downrange(metres), LookRotation(Euler(0, yaw, 0) * lane));
        StepFrame();
        InputFeed::Press(Key::W);
        bool legsFollowed = true;
        for (int frame = 0; frame < RoundToInt(time / kTestFrame); ++frame) {
            const Vector3 before = soldier->Position();
            StepFrame();
            const bool moved = Length(Flat(soldier->Position() - before)) > 0.5f * 6.5f * kTestFrame.count();
            legsFollowed = legsFollowed && (!moved || Shows("huWalkShake"));
        }
        return {soldier->Position(), legsFollowed};
    }

    float Along(Vector3 position) const { return Dot(position - Downrange(0), lane); }
    float Beside(Vector3 position) const { return Dot(position - Downrange(0), Aside()); }
    bool LegsStill() const {
        return std::ranges::none_of(kGaits, [&](std::string_view gait) { return Shows(gait); });
    }
};

TEST_F(Walking, ASoldierGetsAlongASillPastABarriersEndAndOntoACurb) {
    // A wall with windows, as the hospital and the houses of Isolated have, that the soldier runs along at a slant.
    for (int i = 0; i < 5; ++i) Place(i % 2 == 0 ? "wall_window" : "wall", 3.f + 3.f * i, 1.5f);
    auto [end, legs] = Run(1, 15, 2s);
    EXPECT_GT(Along(end), 11) << "caught on the sill";
    EXPECT_NEAR(Beside(end), 1.5f - 0.2f - 0.4f, 0.05f) << "not along the wall";
    EXPECT_TRUE(legs);
    Scene::Find("/Pieces")->Destroy();
    StepFrame();

    // A striped road block, as in the alleys of Isolated's old town, and a bus beyond it: the soldier runs along the
    // block's face and round its end, then round the bus's back.
    Place("road_block", 5, 1);
    Place("bus", 14, 2.2f, 90);
    std::tie(end, legs) = Run(1, 20, 2.5s);
    EXPECT_GT(Along(end), 14) << "caught on the end of the block or the bus";
    EXPECT_TRUE(legs);
    Scene::Find("/Pieces")->Destroy();
    StepFrame();

    // The pavement's curb, met at a slant.
    Curb(6, {8, 0.3f, 12}, 30);
    std::tie(end, legs) = Run(1, 0, 1.5s);
    EXPECT_GT(Along(end), 8) << "caught on the curb";
    EXPECT_NEAR(end.y, Downrange(0).y + kCurbHeight, 0.02f) << "not on the pavement";
    EXPECT_TRUE(legs);
}

TEST_F(Walking, ASoldierThatCannotGoOnStandsStillWhileItsKeyIsHeld) {
    for (const float aside : {-3.f, 0.f, 3.f}) Place("wall", 3, aside, 90);
    EXPECT_NEAR(Along(Run(1, 0, 1s).first), 3 - 0.2f - 0.4f, 0.05f);
    EXPECT_TRUE(LegsStill()) << "walks on the spot";

    // Pushed into the corner of a wall and a road block, as between the loading dock and its ramp.
    Place("road_block", 1.6f, 1);
    Run(0.5f, 30, 1s);
    EXPECT_TRUE(LegsStill()) << "walks on the spot in the corner";
    InputFeed::ReleaseAll();
    Advance(0.1s);
    // It walks off again at once.
    Run(1, 180, 0.3s);
    EXPECT_TRUE(Shows("run"));
}

}  // namespace

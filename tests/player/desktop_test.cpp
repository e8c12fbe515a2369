/*
 * Steers a hosted soldier by simulated keys and mouse and checks its gait, view, camera, aiming
 * and windows, and how allies in the way are faded. Every test starts with a soldier already taken
 * and facing down a clear lane. Input takes effect only as frames are played, so the tests advance
 * game time between an action and what they expect of it.
 */
#include "combat/guns.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "match/data_base.h"
#include "match/layers.h"
#include "player/clear_sight.h"
#include "player/play_hint.h"
#include "player/player_test.h"
#include "units/enemy_state.h"

namespace {

class Desktop : public PlayedSoldier {
protected:
    void SetUp() override { TakeSoldier(); }

    /// The soldier's velocity in its own axes while those keys are held.
    Vector3 VelocityWith(
        const std::vector<Key>& keys, const std::function<void()>& eachFrame = [] {}) {
        constexpr int kFrames = 10;
        // Back to one spot each time, so that repeated measurements do not carry the soldier down
        // the lane.
        soldier->Object().SetPosition(Downrange(4));
        for (const Key key : keys) InputFeed::Press(key);
        // Lets the soldier reach its speed before the measured stretch begins.
        Advance(0.1s);
        const Vector3 start = soldier->Position();
        for (int frame = 0; frame < kFrames; ++frame) {
            StepFrame();
            // Runs while the keys are still held, so a caller can check the state during the
            // movement.
            eachFrame();
        }
        // Turned into the soldier's axes, x is sideways and z is forward, whatever its heading in
        // the world.
        const Vector3 way = soldier->Object().DirectionToLocal(Flat(soldier->Position() - start));
        InputFeed::ReleaseAll();
        // Plays on after the release, so that the caller finds the soldier without held keys.
        Advance(0.1s);
        return way / (kFrames * kTestFrame.count());
    }

    static void MoveMouse(Vector2 pixels) {
        InputFeed::MoveMouseBy(pixels);
        StepFrame();
    }
};

TEST_F(Desktop, WallsAndFencesButNoUnseenBoundaryPullTheCameraIn) {
    // Measured along the lane only, and positive while the camera is at the soldier's back.
    const auto behind = [&] { return Dot(Camera::Main()->Position() - soldier->Position(), -lane); };
    const float free = behind();
    // The fence is put at half this distance, so there must be enough room on both sides of it.
    ASSERT_GT(free, 1.5f);
    const struct {
        int layer;
        const char* tag;
        bool stops;
    } cases[] = {{Layer::kSightBlocker, Tag::kEnvironment, true},
                 {Layer::kFence, Tag::kEnvironment, true},
                 {Layer::kFence, Tag::kAirWall, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.layer);
        SceneObject& fence = Scene::Create("Fence");
        fence.SetPose(soldier->Position() - lane * (free / 2) + kUp, LookRotation(lane));
        fence.SetLayer(each.layer);
        fence.tag = each.tag;
        fence.Add<BoxCollider>(Vector3(4, 4, 0.05f));
        Advance(1s);
        if (each.stops) {
            // The fence stands at half the free distance, so a camera that it stops must be nearer
            // to the soldier than that.
            EXPECT_LT(behind(), free / 2);
        } else {
            EXPECT_NEAR(behind(), free, 0.05f);
        }
        fence.Destroy();
        // The camera needs time to go back out, because the free distance is measured once and
        // serves all cases.
        Advance(1s);
    }
}

TEST_F(Desktop, TheHintOfAimingGoesInTimeAndTheGrenadeKeySaysWhenNoGrenadeIsEquipped) {
    const Label& hint = *Scene::FindComponents<PlayHint>().at(0)->label;
    EXPECT_EQ(hint.text, TextOf(Line::HintAim));
    Advance(12s);
    EXPECT_EQ(hint.text, "");

    // With nothing equipped the key brings up a hint of its own, which must be gone after 4
    // seconds.
    Store().equipment = 0;
    Tap(Input::BoundKey("Item01"));
    EXPECT_EQ(hint.text, TextOf(Line::HintNoGrenade));
    Advance(4s);
    EXPECT_EQ(hint.text, "");
}

TEST_F(Desktop, AnAllyThatCoversTheOwnSoldierOrTheLensIsSeenThroughAndOneBesideTheCameraFades) {
    // Gathers the distinct fade distances of all parts, inactive ones included. A single value
    // means that all parts agree; the first is the smallest and the last the largest.
    const auto fades = [](const PlayerState& unit) {
        std::set<float> found;
        for (const auto& drawable : unit.Object().GetAllInChildren<Drawable>(Inactive::Include))
            found.insert(drawable->nearFade);
        return found;
    };
    // Eye and distance are taken before any ally comes, and the allies' places are worked out from
    // them. With the eye 2 behind, the ally at the lens would stand 1.6 back and 1.2 to the side.
    const Vector3 eye = Camera::Main()->Position();
    const float behind = Distance(eye, soldier->Position());
    const Vector3 side = Normalized(Cross(kUp, lane));
    // How much of an ally is thinned out where it lies farthest from the eye: its middle and a body's reach on.
    const auto thinnedThrough = [&](const PlayerState& unit) {
        // An ally whose middle is 2 from the eye is judged at 2.8. The smallest fade distance is
        // used, so a single part left unfaded fails the check.
        const float farSide = Distance(eye, unit.Position() + kUp * 1.1f) + 0.8f;
        return ClearSight::Thinned(*fades(unit).begin(), farSide);
    };
    const struct {
        const char* what;
        Vector3 at;
    } inTheWay[] = {
        {"half way", soldier->Position() - lane * (behind / 2)},
        {"just in front, off the line of sight", soldier->Position() - lane * 1.2f + side * 0.7f},
        {"at the own soldier's shoulder", soldier->Position() - lane * 0.5f - side * 0.9f},
        {"at the lens, beside the line of sight", soldier->Position() - lane * (behind * 0.8f) + side * 1.2f},
    };
    std::vector<const PlayerState*> allies;
    for (const auto& each : inTheWay) allies.push_back(&SpawnSoldier({.at = each.at}));
    const PlayerState& ahead = SpawnSoldier({.at = soldier->Position() + lane * 3.f});
    const PlayerState& aside = SpawnSoldier({.at = soldier->Position() - lane * 1.f + side * 4.f});
    const PlayerState& beside = SpawnSoldier({.at = soldier->Position() - lane * (behind * 0.6f) + side * 2.f});
    Advance(0.5s);
    // Compares the whole set, so not one part of the own soldier may have another fade distance.
    EXPECT_EQ(fades(*soldier), std::set{ClearSight::kNearFade});
    for (std::size_t i = 0; i < allies.size(); ++i) {
        SCOPED_TRACE(inTheWay[i].what);
        EXPECT_GE(thinnedThrough(*allies[i]), ClearSight::kThinnedInTheWay - 0.01f);
    }
    // Farther off, or clear of the own soldier in the picture, only what it held when it came may fade; that no more
    // than near the eye.
    EXPECT_EQ(*fades(ahead).rbegin(), ClearSight::kNearFade);
    EXPECT_EQ(*fades(aside).rbegin(), ClearSight::kNearFade);
    // Off the line of sight but nearer than the own soldier it would fill much of the view.
    EXPECT_GT(*fades(beside).begin(), ClearSight::kNearFade);
    // Even its largest fade distance ends short of where the own soldier stands.
    EXPECT_LT(*fades(beside).rbegin(), behind);
}

TEST_F(Desktop, KeysChooseTheGaitAndItsSpeed) {
    constexpr float kWalk = PlayerState::kWalkSpeed, kRun = 6.5f;
    // A diagonal walk splits its speed over two axes and keeps its length: a speed of 2 would give
    // about 1.41 on each.
    const float diagonal = kWalk / std::sqrt(2.f);
    // Forward with a sideways key still runs straight ahead unless the soldier aims; then the same
    // keys give a diagonal walk.
    const struct {
        std::vector<Key> keys;
        bool aiming;
        std::string gait;
        Vector3 velocity;
    } cases[] = {
        {{Key::W}, false, "run", {0, 0, kRun}},
        {{Key::W, Key::D}, false, "run", {0, 0, kRun}},
        {{Key::A}, false, "walkLeft", {-kWalk, 0, 0}},
        {{Key::D}, false, "walkRight", {kWalk, 0, 0}},
        {{Key::S, Key::A}, false, "walkBack", {-diagonal, 0, -diagonal}},
        {{Key::W, Key::D}, true, "walk", {diagonal, 0, diagonal}},
    };
    MoveMouse({17, 0});  // A heading at which a diagonal is not exact in the world's axes.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gait);
        // The right button toggles aiming, so it is tapped only where the state differs from what
        // the case wants.
        if (each.aiming != Controller().IsAiming()) Tap(Key::MouseRight);
        // In each measured frame the expected gait must be the only one of the five flags that is
        // set.
        const Vector3 velocity = VelocityWith(each.keys, [&] {
            for (const char* gait : {"walk", "walkLeft", "walkRight", "walkBack", "run"})
                EXPECT_EQ(Shows(gait), gait == each.gait);
        });
        EXPECT_LT(Distance(velocity, each.velocity), 0.2f);
        // The keys are released by now, so the gait must have ended too.
        EXPECT_FALSE(Shows(each.gait));
    }
}

TEST_F(Desktop, SlimeSlowsTheSoldierUntilItWearsOff) {
    soldier->SpeedDown();
    // Forward alone would run at 6.5; slimed, it yields a fifth of the walking speed. The mark on
    // the screen must outlast this measurement.
    EXPECT_NEAR(VelocityWith({Key::W}).z, PlayerState::kWalkSpeed / 5, 0.1f);
    EXPECT_TRUE(Controller().mucusedUI->ActiveSelf());
    Advance(1s);
    EXPECT_NEAR(VelocityWith({Key::W}).z, 6.5f, 0.2f);
    EXPECT_FALSE(Controller().mucusedUI->ActiveSelf());
}

TEST_F(Desktop, TheViewStopsAtItsLimitsAndComesBackFromBeyondThem) {
    // Far more movement than the range needs, so the view ends exactly on its limit.
    MoveMouse({0, -5000});
    EXPECT_NEAR(Pitch(), 45, 0.01f);
    EXPECT_NEAR(soldier->animator->GetFloat("lookDirection"), -1, 0.01f);
    MoveMouse({0, 5000});
    EXPECT_NEAR(Pitch(), -30, 0.01f);

    // A kick may pass the limit: -30 less 10 is -40. Pushing on the same way adds nothing, and
    // moving 50 back gives about 4 degrees, so the view returns gradually instead of jumping to
    // -30.
    Controller().RecoilForce(10);
    MoveMouse({0, 100});
    EXPECT_NEAR(Pitch(), -40, 0.5f);
    MoveMouse({0, -50});
    EXPECT_NEAR(Pitch(), -36, 0.7f);
}

TEST_F(Desktop, RecoilSinksBackToWhereTheViewWas) {
    Controller().RecoilForce(2);
    // Read without a frame in between: the kick is in the pitch at once, and only its sinking back
    // takes time.
    EXPECT_NEAR(Pitch(), -2, 0.01f);
    Advance(1s);
    EXPECT_NEAR(Pitch(), 0, 0.01f);
}

TEST_F(Desktop, FireStrikesUntilTheSoldierAimsAndThenShootsWhatIsUnderTheCrossHair) {
    EnemyState& zombie = Dummy(12);
    const int loaded = soldier->gunScript->ammo;
    // Without aiming the button starts a blow, which must cost no ammunition.
    Tap(Key::MouseLeft);
    EXPECT_TRUE(soldier->CheckMeleeing());
    EXPECT_EQ(soldier->gunScript->ammo, loaded);

    // Gives the blow time to pass before the soldier aims.
    Advance(1s);
    Tap(Key::MouseRight);
    LookAt(zombie.raycast->Position());
    Tap(Key::MouseLeft);
    EXPECT_LT(soldier->gunScript->ammo, loaded);
    EXPECT_GT(Lost(zombie), 0);
    EXPECT_TRUE(OnCanvas("Reticle/Hitmarker").ActiveSelf());
}

TEST_F(Desktop, AimingReturnsAfterAReloadUnlessItWasSwitchedOffMeanwhile) {
    Tap(Key::MouseRight);
    // The first round ends with aiming restored, and the second relies on that. There the button
    // is pressed during the reload, which must not bring aiming back early but cancels its return.
    for (const bool pressedMeanwhile : {false, true}) {
        // One round short, so that there is something to reload.
        --soldier->gunScript->ammo;
        Tap(Key::R);
        EXPECT_FALSE(Controller().IsAiming());
        if (pressedMeanwhile) Tap(Key::MouseRight);
        EXPECT_FALSE(Controller().IsAiming());
        Advance(5s);
        EXPECT_EQ(Controller().IsAiming(), !pressedMeanwhile);
    }
}

TEST_F(Desktop, TakingUpAScopedWeaponWhileAimingShowsTheScope) {
    Tap(Key::MouseRight);
    Controller().ShowReplaceWeaponUI("L115A3");
    Tap(Input::BoundKey("PickUp"));
    EXPECT_EQ(soldier->selectGunTemp, "L115A3");
    // The scope narrows the view to 15; after Q both the scope and the narrow view must be gone,
    // at 50.
    EXPECT_EQ(Camera::Main()->fieldOfView, 15);
    EXPECT_TRUE(OnCanvas("Scope").ActiveSelf());

    Tap(Key::Q);
    EXPECT_EQ(Camera::Main()->fieldOfView, 50);
    EXPECT_FALSE(OnCanvas("Scope").ActiveSelf());
}

TEST_F(Desktop, TheCameraStaysInFrontOfAWallAtTheSoldiersBack) {
    soldier->Object().SetPosition(Downrange(5));
    const auto behind = [&] { return Dot(soldier->Position() - Camera::Main()->Position(), lane); };
    SceneObject& wall = Scene::Create("Wall");
    wall.SetLayer(Layer::kSightBlocker);
    // The wall is 1 thick and centred at 3.5, so its face is at 4, one behind the soldier at 5. A
    // camera 0.6 behind stands 0.4 clear of it.
    wall.SetPose(Downrange(3.5f), LookRotation(lane));
    wall.Add<BoxCollider>(Vector3(10, 10, 1));
    // Checked from the first frame on, so the camera may not pass through the wall even briefly.
    for (int frame = 0; frame < 20; ++frame) {
        StepFrame();
        EXPECT_NEAR(behind(), 0.6f, 0.05f);
    }
    wall.Destroy();
    Advance(2s);
    EXPECT_GT(behind(), 2);
}

TEST_F(Desktop, EachWindowsKeyAlsoClosesItAndPlayStopsMeanwhile) {
    for (const Key key : {Key::Tab, Input::BoundKey("Support"), Key::Escape}) {
        SCOPED_TRACE(Input::KeyLabel(key));
        Tap(key);
        EXPECT_EQ(Store().cursorMenus, 1);
        EXPECT_FALSE(Input::MouseCaptured());
        // Forward is held while the window is open and must not move the soldier.
        EXPECT_LT(Length(VelocityWith({Key::W})), 0.01f);
        Tap(key);
        EXPECT_EQ(Store().cursorMenus, 0);
        EXPECT_TRUE(Input::MouseCaptured());
    }
}

TEST_F(Desktop, NoMixOfEscapeButtonsAndRecordModeLeavesPlayStopped) {
    const Canvas& canvas = *Scene::Find<Canvas>("/Player/Canvas");
    // Opens by the button, closes by the key, then goes back once more from a closed menu; the
    // count of open menus must still end at 0.
    Controller().IOSExit();
    Tap(Key::Escape);
    Controller().ExitBack();
    EXPECT_EQ(Store().cursorMenus, 0);

    for (const bool startsOpen : {false, true}) {
        // Keeps the presses of one round apart from those before it.
        Advance(1s);
        if (startsOpen) Controller().IOSExit();
        // Five quick presses hide the whole canvas, and while it is hidden no menu may count as
        // open.
        for (int press = 0; press < 5; ++press) Tap(Key::Escape);
        EXPECT_FALSE(canvas.Enabled());
        Tap(Key::Tab);  // Opens nothing unseen.
        EXPECT_EQ(Store().cursorMenus, 0);

        Tap(Key::Escape);
        EXPECT_TRUE(canvas.Enabled());
        // Five toggles turn a closed menu into an open one and an open one into a closed one,
        // which is what shows once the canvas is back: 1 or 0.
        EXPECT_EQ(Store().cursorMenus, startsOpen ? 0 : 1);
        // In one of the two rounds the menu is already closed here, and the count must not fall
        // below 0.
        Controller().ExitBack();
        EXPECT_EQ(Store().cursorMenus, 0);
    }
}

TEST_F(Desktop, EditingKeysDoNothingOutsideSandbox) {
    EnemyState& zombie = Dummy(8);
    // Without its soldier the host is free to look around, and the keys are tried with a zombie in
    // view and then with open ground, so that each would have something to act on.
    soldier->RemoveUnit();
    Advance(0.5s);
    LookAt(zombie.raycast->Position());
    for (const Key key : {Key::X, Key::Digit1, Key::Digit2, Key::Digit3}) Tap(key);
    LookAt(Downrange(4));
    Tap(Key::C);
    Advance(2s);

    EXPECT_FALSE(zombie.isDead);
    EXPECT_FALSE(Match().freezing);
    EXPECT_EQ(Store().cursorMenus, 0);
    EXPECT_THAT(Match().soldierPool, testing::IsEmpty());

    // Whoever froze the units, the key thaws them.
    Match().freezing = true;
    Tap(Key::Digit1);
    EXPECT_FALSE(Match().freezing);
}

}  // namespace

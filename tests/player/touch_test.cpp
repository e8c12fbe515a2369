/*
 * Plays the game through touches, with the platform setting overridden to a phone. Fingers are
 * moved through InputFeed one frame at a time, and the results are read from the soldier's
 * animation and heading, the observer's velocity or the buttons. The layout tests go through the
 * save file and a reload of the scene, because a stored layout is applied when the scene loads.
 */
#include "combat/guns.h"
#include "director/wave_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "player/cooling.h"
#include "player/customize_hud.h"
#include "player/player_test.h"
#include "player/record_board.h"
#include "units/enemy_state.h"

namespace {

class Phone : public PlayedSoldier {
protected:
    // The constructor runs before the test body, so the platform is already set when a test opens
    // its match.
    Phone() { Settings::Override("platform.kind = 'android'"); }

    static void Drag(int finger, Vector2 point) {
        // A frame follows each event, so that two moves in a row are seen as separate steps and
        // not merged into the last position.
        InputFeed::TouchMove(finger, point);
        StepFrame();
    }
    static void Down(int finger, Vector2 point) {
        InputFeed::TouchDown(finger, point);
        StepFrame();
    }

    // The button is looked up at each call, since a restart loads the scene again.
    static Vector2 FirePlace() { return OnCanvas("Controls/Fire1").Get<Widget>()->ScreenPosition(); }
    static Files::Path LayoutFile() { return Files::InDataFolder("UserHUD.dat"); }
    static void Restart() {
        Store().cursorMenus = 1;
        LoadScene("Isolated");
        Advance(0.2s);
    }
};

TEST_F(Phone, TheStickHasADeadZoneAndOnlyTheFirstLeftThumbCounts) {
    TakeSoldier();
    Down(1, {300, 200});
    Drag(1, {310, 200});
    EXPECT_FALSE(Shows("huWalkShake"));

    Drag(1, {500, 200});
    Down(2, {200, 500});
    Drag(2, {200, 600});
    EXPECT_TRUE(Shows("walkRight"));
    // The finger is 200 pixels from where it went down, but the knob stops at 80: 300 + 80 = 380.
    // The second thumb's upward drag must not move it.
    EXPECT_LT(Distance(Vector2(Controller().moveUI->Position()), Vector2(380, 200)), 0.5f);

    InputFeed::ReleaseAll();
    Advance(0.1s);
    EXPECT_FALSE(Shows("walkRight"));
}

TEST_F(Phone, ADragTurnsByAPixelAtFirstAndGoesOnAfterAJump) {
    TakeSoldier();
    const float perPixel = 1.5f * PlayerControl::sightSpeed / 60;
    Down(1, {700, 600});
    // The finger starts at 700. Its first move of 5 pixels counts as 1, the next 5 count in full,
    // and the jump of 390 turns nothing. The last move counts 7 from 1100, so a jump still has to
    // update the remembered position.
    for (const auto& [x, pixels] : {std::pair{705.f, 1.f}, {710.f, 5.f}, {1100.f, 0.f}, {1107.f, 7.f}}) {
        const float before = soldier->Object().EulerAngles().y;
        Drag(1, {x, 600});
        EXPECT_NEAR(DeltaAngle(before, soldier->Object().EulerAngles().y), pixels * perPixel, 0.01f) << "at " << x;
    }
}

TEST_F(Phone, ADragTurnsAsFarAtAnyFrameRate) {
    TakeSoldier();
    const float perPixel = 1.5f * PlayerControl::sightSpeed / 60;
    for (const Seconds frame : {Seconds(1 / 60.), Seconds(1 / 20.), Seconds(1 / 144.)}) {
        Down(1, {700, 600});
        const float before = soldier->Object().EulerAngles().y;
        // The first step of a drag turns by a pixel; then 100 pixels in ten steps.
        for (int step = 0; step <= 10; ++step) {
            // Step 0 goes to 701 and counts one pixel, and the ten steps after it add 10 each,
            // which makes 101. That sum must not depend on the length of the frame.
            InputFeed::TouchMove(1, {701.f + 10.f * static_cast<float>(step), 600});
            StepFrame(frame);
        }
        EXPECT_NEAR(DeltaAngle(before, soldier->Object().EulerAngles().y), 101 * perPixel, 0.05f)
            << "in frames of " << frame.count() << " s";
        // Lifting the finger ends the drag, so the next frame rate starts again with the one-pixel
        // rule.
        InputFeed::TouchUp(1);
        StepFrame();
    }
}

TEST_F(Phone, AnObserverFliesWhileTheStickIsPushed) {
    Open();
    Controller().ResetObserverPosition(Downrange(0));
    Down(1, {300, 200});
    Drag(1, {300, 260});
    const RigidBody& body = *Controller().Observer()->Get<RigidBody>();
    EXPECT_NEAR(body.velocity.z, 20, 0.1f);
    InputFeed::TouchUp(1);
    Advance(0.1s);
    EXPECT_EQ(body.velocity, kZero);
}

TEST_F(Phone, AutoFireShootsOnlyWhileAZombieIsUnderTheCrossHair) {
    TakeSoldier();
    Store().autoFire = true;
    Press("Controls/Aim");
    Advance(1s);
    EXPECT_EQ(soldier->gunScript->ammo, soldier->gunScript->ammoDefault);

    const EnemyState& zombie = Dummy(15, 0, 300);
    ScriptedPlayer& player = ScriptedPlayer::Start();
    player.walks = false;
    // Without the fire button the scripted player cannot shoot by touch, so the zombie can only
    // fall to automatic fire.
    OnCanvas("Controls/Fire1").SetActive(false);
    EXPECT_TRUE(AdvanceUntil([&] { return zombie.isDead; }, 10s));
    Advance(0.3s);
    EXPECT_FALSE(PlayerControl::fired);
}

TEST_F(Phone, TheGrenadeButtonCoolsDownAndSharedCoolDownsGrow) {
    Open();
    Store().equipment = 1;
    GiveHostSoldier();
    Press("Controls/Grenade");
    EXPECT_FALSE(OnCanvas("Controls/Grenade").Get<Button>()->IsUsable());

    Cooling& cooling = *OnCanvas("Controls/Grenade").Get<Cooling>();
    cooling.isCommon = true;
    // The second shared cool-down has to last 4 s after the first took 1 s. Each is checked 0.1 s
    // before and 0.1 s after its end.
    for (const Seconds length : {1s, 4s}) {
        cooling.SetCD();
        Advance(length - 0.1s);
        EXPECT_TRUE(cooling.HasCD());
        Advance(0.2s);
        EXPECT_TRUE(OnCanvas("Controls/Grenade").Get<Button>()->IsUsable());
    }
}

TEST_F(Phone, ARoundIsWonByTouchAlone) {
    Host({.mode = Rules::Preset::CheckPoint});
    ScriptedPlayer::Start();
    bool allThreeAtOnce = false;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            const auto own = Controller().Soldier();
            // Remembers whether the three touches, the shot and the walk ever fell into the same
            // frame. The soldier is checked first, as the player may have none at that moment.
            allThreeAtOnce |=
                own && Input::Touches().size() == 3 && PlayerControl::fired && own->animator->GetBool("huWalkShake");
            return !WaveManager::waveManagerScript->waveStarted;
        },
        900s));
    EXPECT_TRUE(WaveManager::waveManagerScript->IsVictoryLastWave());
    EXPECT_TRUE(allThreeAtOnce);
    EXPECT_GT(OwnStats().kill, 0);
}

TEST_F(Phone, AMovedButtonIsStillThereAfterARestartAtTheSameResolution) {
    Open();
    const Vector2 original = FirePlace(), moved{400, 400};
    EXPECT_FALSE(std::filesystem::exists(LayoutFile()));
    Press("GeneralButtons/ExitButton");
    Press("ExitPanel/Panel/Layout");
    Down(1, original);
    Drag(1, moved);
    InputFeed::TouchUp(1);
    Advance(0.1s);
    Scene::FindComponent<CustomizeHUD>()->slider->SetValue(0.5f);
    // Dragging in the editor leaves the real button where it was; the new place shows after the
    // save and the restart.
    EXPECT_EQ(FirePlace(), original);
    Press("ExitPanel/LayoutEditor/Panel/Row/Save");

    Restart();
    EXPECT_LT(Distance(FirePlace(), moved), 0.01f);
    EXPECT_EQ(OnCanvas("Controls/Fire1").LocalScale().x, 1.5f);
    // The saved place at x = 400 lies on the left side, and the flag follows it. The slider's 0.5
    // came back as a scale of 1.5.
    EXPECT_FALSE(Controller().Fire1OnRight);

    Screen::width = 1600;
    Restart();
    EXPECT_TRUE(Controller().Fire1OnRight);
    // At another width the stored layout is not applied, and the file is written anew for the
    // current one.
    EXPECT_EQ(HUD::FromJson(Files::Read(LayoutFile()).value()).value().currentResolutionWidth, 1600);
    EXPECT_FALSE(Controller().exit->ActiveSelf() || OnCanvas("ExitPanel/LayoutEditor").ActiveSelf());
}

TEST_F(Phone, TheScoreBoardOfARoundsEndLeavesTheLayoutEditorInFront) {
    Open();
    Press("GeneralButtons/ExitButton");
    Press("ExitPanel/Panel/Layout");
    RecordBoard& board = *WaveManager::waveManagerScript->recordBoard;
    board.result = false;
    board.CauculateAndShowRecord();
    Advance(0.1s);
    ASSERT_TRUE(board.recordBoard->IsActive());
    Press("ExitPanel/LayoutEditor/Panel/Row/Save");
    EXPECT_FALSE(OnCanvas("ExitPanel/LayoutEditor").IsActive());
    EXPECT_TRUE(board.recordBoard->IsActive());
}

TEST_F(Phone, ADamagedLayoutFileGivesTheScenesLayout) {
    Open();
    const Vector2 original = FirePlace();
    // The resolution matches the screen, so this layout is not turned down for its size and has to
    // be recognised by what it lacks. The other two texts are JSON that breaks off and JSON that
    // is not an object.
    const HUD withoutSizes{.currentResolutionWidth = Screen::width, .currentResolutionHeight = Screen::height};
    for (const std::string& text : {std::string("{\"fire1Pos\":"), std::string("[]"), withoutSizes.ToJson()}) {
        Files::Replace(LayoutFile(), text);
        Restart();
        EXPECT_LT(Distance(FirePlace(), original), 0.01f) << text;
    }
}

}  // namespace

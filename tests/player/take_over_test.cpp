/*
 * Follows a player from one body to the next: soldier, observer, zombie and back. A test opens or
 * hosts a match, hands out or removes a unit, and advances time until the static flags of
 * PlayerControl show the change. What a client sees is read inside Client(0).Run, since those
 * flags, the menus and the scene differ from the host's. The remaining tests cover what comes with
 * a body, such as its heading, hero loadout, name bars and radar.
 */
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "match/layers.h"
#include "player/camera_collider.h"
#include "player/control/first_view.h"
#include "player/game_end.h"
#include "player/hero_menu.h"
#include "player/play_hint.h"
#include "player/player_test.h"
#include "player/radar.h"
#include "player/squad_health_bars.h"
#include "player/weapon_allocate_menu.h"
#include "units/enemy_state.h"
#include "units/unit_sync.h"

namespace {

using TakeOver = PlayedSoldier;

// The observer is a root object found by its name. The tests expect exactly one while the player
// has no body and none while it steers one.
auto ObserverCount() {
    return std::ranges::count(Scene::Roots(), "Observer", [](const auto& root) { return root->name; });
}

TEST_F(TakeOver, DeathLeavesOneObserverAboveTheBodyLookingLevel) {
    TakeSoldier();
    EXPECT_EQ(ObserverCount(), 0);
    Tap(Key::MouseRight);
    // Read before the removal, as the soldier's place is needed afterwards to check that the
    // camera hangs 2 m above it.
    const Vector3 place = soldier->Position();
    soldier->RemoveUnit();
    Advance(0.2s);

    EXPECT_EQ(ObserverCount(), 1);
    EXPECT_LT(Distance(Camera::Main()->Position(), place + kUp * 2.f), 0.1f);
    EXPECT_EQ(Camera::Main()->fieldOfView, 60);
    EXPECT_FALSE(PlayerControl::player || PlayerControl::soldierControlled || Controller().playerHP->ActiveSelf());
    EXPECT_EQ(GameEnd::endScript->deadTimes, 1);
}

TEST_F(TakeOver, AFallenPlayerGetsTheNextFreeSoldierAsSoonAsTheHostGrantsOneAndIsToldHowLongThatIs) {
    constexpr float kFallsAfter = 10;
    const auto hint = [] { return Scene::FindComponents<PlayHint>().at(0)->label->text; };
    const auto steers = [] { return PlayerControl::soldierControlled; };
    TakeSoldier();
    Advance(Seconds(kFallsAfter));
    // The spare soldier stands ready before the death, so the pause between two grants is all that
    // the player still waits for.
    SpawnSoldier({.at = WayPoint(0)});
    soldier->RemoveUnit();
    Advance(0.5s);
    const int left = Controller().SecondsToNextSoldier();
    // The grant came a moment before the soldier was bound.
    EXPECT_LT(left, NetworkPlayerCtrl::kReplaceRequestCoolDown.count() - kFallsAfter);
    // The pause runs from the grant and not from the death. Ten seconds of play and the short
    // steps around them have used up more than 10 s and less than 15 s of it, so with a pause of
    // 60 s, for example, the hint would say 46 to 49.
    EXPECT_GT(left, NetworkPlayerCtrl::kReplaceRequestCoolDown.count() - kFallsAfter - 5);
    EXPECT_EQ(hint(), fmt::format("{} ({} s)", TextOf(Line::HintWaitingForSoldier), left));
    // Running out of time is the wanted result here. Together with the next line it pins the new
    // soldier to between one second before the announced moment and three seconds after it.
    EXPECT_FALSE(AdvanceUntil(steers, Seconds(static_cast<float>(left) - 1)));
    EXPECT_TRUE(AdvanceUntil(steers, 4s));

    // Past that pause, the next one comes at the next request.
    Advance(NetworkPlayerCtrl::kReplaceRequestCoolDown);
    SpawnSoldier({.at = WayPoint(0)});
    Advance(2s);
    // The fixture's soldier is the one that fell first, so the present one has to be fetched from
    // the controller.
    Controller().Soldier()->RemoveUnit();
    EXPECT_TRUE(AdvanceUntil(steers, 3s));
}

TEST_F(TakeOver, AFallenPlayerIsToldWhenNoSoldierIsLeftAndHowLongItWaitsOnceOneIs) {
    const auto hint = [] { return Scene::FindComponents<PlayHint>().at(0)->label->text; };
    TakeSoldier();
    soldier->RemoveUnit();
    Advance(0.5s);
    EXPECT_EQ(hint(), TextOf(Line::HintNoSoldierLeft));

    SpawnSoldier({.at = WayPoint(0)});
    EXPECT_EQ(hint(),
              fmt::format("{} ({} s)", TextOf(Line::HintWaitingForSoldier), Controller().SecondsToNextSoldier()));
}

TEST_F(TakeOver, ASoldierTakenOverByAWallTurnsToTheOpenSide) {
    Open();
    SceneObject& wall = Scene::Create("Wall");
    // The box is 3 m high and 0.4 m thick, so it reaches from the way point's height to 3 m above
    // it, and its near face is 1 m away. It has to stand before the soldier is given, because the
    // heading is chosen at the takeover.
    wall.SetPosition(WayPoint(0) + Vector3(0, 1.5f, 1.2f));
    wall.SetLayer(Layer::kSightBlocker);
    wall.Add<BoxCollider>(Vector3(8, 3, 0.4f));
    const PlayerState& taken = GiveHostSoldier();
    const Vector3 eyes = taken.Position() + kUp * 1.6f;
    EXPECT_FALSE(Physics::Raycast(eyes, taken.Object().Forward(), 10, Layer::kWorld));
    // A dot product above 0.9 keeps the two headings within about 26 degrees, so the camera has
    // turned along with the soldier.
    EXPECT_GT(Dot(Camera::Main()->Object().Forward(), taken.Object().Forward()), 0.9f);
}

TEST_F(TakeOver, ATakenOverSoldierKeepsItsHeadingUnlessTheCameraSeesFartherElsewhere) {
    Open();
    // High above the map, where nothing stands but what is put there.
    const Vector3 rig = WayPoint(0) + kUp * 95.f;
    const Vector3 camera = Camera::Main()->Object().Get<CameraCollider>()->Resting();
    const SoldierSight sight{.eyes = rig - kUp * 0.5f, .rig = rig, .cameraOnRig = camera};
    const Quaternion east = Euler(0, 90, 0);
    // Measures how far the chosen heading is from east, where 1 means unchanged. It searches anew
    // at each call, so the same lambda serves before and after the wall is put up. The limit of
    // 0.999 allows about 2.6 degrees.
    const auto alongEast = [&] { return Dot(OpenestView(sight, east) * kForward, east * kForward); };
    EXPECT_GT(alongEast(), 0.999f);

    // Beside the soldier, on the camera's side: the soldier's own eyes see past it, the camera does not.
    SceneObject& wall = Scene::Create("Wall");
    // In the frame of the heading the wall is centred 3 m ahead at the camera's sideways offset.
    // Being 4 m long and 0.3 m wide, it covers 1 m to 5 m ahead on the camera's line and leaves
    // the line of the eyes open.
    wall.SetPose(rig + east * Vector3(camera.x, 0, 3), east);
    wall.SetLayer(Layer::kSightBlocker);
    wall.Add<BoxCollider>(Vector3(0.3f, 4, 4));
    StepFrame();
    // Guards the setup: if the wall blocked the eyes as well, a turn would not prove that the
    // camera's view counts.
    ASSERT_FALSE(Physics::Raycast(sight.eyes, east * kForward, 60, Layer::kWorld));
    // The two limits ask for a turn of more than about 8 and less than about 26 degrees.
    EXPECT_LT(alongEast(), 0.99f);
    EXPECT_GT(alongEast(), 0.9f) << "the nearest open heading";
}

TEST_F(TakeOver, ASoldierThatDiesBeforeItIsBoundIsNotBound) {
    Open();
    Controller().ReplaceAIUnit(Downrange(0));
    // Stops in the gap where the unit is already known to the sync object but not yet steered. The
    // soldier must die in that gap, so the assertion after it makes sure that binding has not
    // happened yet.
    ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(Controller().GetUnitSync()->playerState); }, 1s));
    ASSERT_FALSE(PlayerControl::soldierControlled);
    Controller().GetUnitSync()->playerState->RemoveUnit();
    // Leaves time for a late binding to show itself.
    Advance(3s);

    EXPECT_FALSE(PlayerControl::soldierControlled || PlayerControl::player);
    EXPECT_EQ(ObserverCount(), 1);
}

TEST_F(TakeOver, AHeroGetsTheLoadoutThatIsClicked) {
    Open();
    Advance(6s);
    WeaponAllocateMenu::singleton->Apply();
    OwnHub().isHero = true;
    // The first entry has an index below the valid range and must show an error instead of being
    // looked up. The second is complete, and there is no third, so the button Hero2 has to be
    // hidden.
    Match().heroItems = {{.desIndex = -1}, {.primaryWeapon = "M107", .secondaryWeapon = "MP7", .character = 3}};
    HeroMenu::singleton->RefreshCharacterIcon();
    HeroMenu::singleton->TurnOnMenu();
    // Opening an open menu must not count twice: the single close by the click below has to bring
    // cursorMenus back to 0.
    HeroMenu::singleton->TurnOnMenu();
    StepFrame();
    EXPECT_EQ(OnCanvas("HeroMenu/Panel/Hero0/Content/Text").Get<Label>()->text, "Error");
    EXPECT_FALSE(OnCanvas("HeroMenu/Panel/Hero2").ActiveSelf());

    Press("HeroMenu/Panel/Hero1");
    EXPECT_EQ(Store().cursorMenus, 0);
    const PlayerState& hero = GiveHostSoldier();
    EXPECT_EQ(hero.selectGunTemp, "M107");
    EXPECT_EQ(hero.characterType, PlayerState::CharacterType::Mercenary);
    EXPECT_TRUE(PlayerControl::isSniper);
}

TEST_F(TakeOver, AHeroOfWildNumbersGetsTheHighestLevelAndAHeroThatExists) {
    Open();
    Advance(6s);
    WeaponAllocateMenu::singleton->Apply();
    OwnHub().isHero = true;
    Match().heroItems = {{.primaryWeapon = "M107", .secondaryWeapon = "MP7", .character = 3}};
    // The list has a single entry, so this index points far past its end. The M107 expected below
    // shows that the entry that does exist is taken.
    Match().pickedHeroItemIndex = 1000;
    // Their product wraps round to 0 in 32 bits.
    WaveManager::waveManagerScript->wavesCurrent = 1 << 20;
    RulesMenu::singleton->weightGrow = 1 << 12;

    const PlayerState& hero = GiveHostSoldier();
    EXPECT_EQ(hero.selectGunTemp, "M107");
    // A level taken from the wrapped product would be 0, so the highest one shows that the growth
    // is bounded without wrapping first.
    EXPECT_EQ(hero.perkFactor, PlayerState::kHighestPerk);
    EXPECT_TRUE(PlayerControl::isSniper);
}

TEST_F(TakeOver, TheHostSeesAClientsSoldierWalkAndAim) {
    Open(1);
    const PlayerState& copy = GiveSoldier(0);
    // The goal goes in as an argument, because the lambda runs on the client's side and captures
    // nothing. The client moves its own soldier, and the host's copy has to follow in both place
    // and animation.
    Client(0).Run([](Vector3 goal) { ScriptedPlayer::Start().goal = goal; }, Downrange(12));
    EXPECT_TRUE(AdvanceUntil([&] { return copy.animator->GetBool("run"); }, 2s));
    EXPECT_TRUE(AdvanceUntil([&] { return Distance(copy.Position(), Downrange(12)) < 2.5f; }, 10s));

    const EnemyState& zombie = Dummy(20, 0, 300);
    EXPECT_TRUE(AdvanceUntil([&] { return copy.animator->GetBool("aimming"); }, 2s));
    EXPECT_TRUE(AdvanceUntil([&] { return zombie.isDead; }, 10s));
}

TEST_F(TakeOver, UnderInfectionAFallenClientRisesAndHuntsAsAZombie) {
    Host({.mode = Rules::Preset::Infection, .clients = 1, .quiet = true});
    Join(0);
    // It rises as a spitter, which can also bite.
    std::ranges::fill(RulesMenu::singleton->zbSpecificity, static_cast<int>(EnemyState::EnemyType::Mucus));
    GiveSoldier(0).Damaged(10'000);
    ASSERT_TRUE(AdvanceUntil([&] { return Client(0).Run([] { return PlayerControl::zombieControlled; }); }, 20s));
    EXPECT_EQ(Client(0).Run([] { return static_cast<int>(ObserverCount()); }), 0);

    const Ref<EnemyState> zombie = Match().zombiePool.at(0);
    // Keeps the zombie alive through the hunt, so that its end comes from the removal further
    // down.
    zombie->hp = kSturdy;
    // Looks at a point 3 m ahead and 1 m down, about 18 degrees below level. The short advance
    // after it lets the turn take effect before the spit.
    Client(0).Run([] { ScriptedPlayer::TurnTo(Camera::Main()->Position() + Vector3(0, -1, 3)); });
    Advance(0.1s);
    Client(0).Run([] { InputFeed::Tap(Input::BoundKey("Aim")); });
    EXPECT_TRUE(AdvanceUntil([] { return InUse("DarkSphere") > 0; }, 3s));

    // The prey comes in only after the spit has been checked, and from then on a loss of its
    // health shows that the scripted client hunts.
    const PlayerState& prey = GiveHostSoldier();
    Client(0).Run([] { ScriptedPlayer::Start(); });
    EXPECT_TRUE(AdvanceUntil([&] { return prey.hp < prey.hpDefault; }, 30s));

    zombie->RemoveUnit();
    Advance(1s);
    EXPECT_TRUE(Client(0).Run([] { return !PlayerControl::zombieControlled && ObserverCount() == 1; }));
}

TEST_F(TakeOver, AClientAsksForAZombieAndSpitsWhereItLooks) {
    Host({.mode = Rules::Preset::Infection, .clients = 1, .quiet = true});
    Join(0);
    Advance(6s);
    SpawnZombie({.at = WayPoint(0), .speed = 4, .kind = static_cast<int>(EnemyState::EnemyType::Mucus)});
    Client(0).Run([] { WeaponAllocateMenu::singleton->Apply(); });
    Advance(0.1s);
    Client(0).Run([] { InputFeed::Tap(Input::BoundKey("Zombie")); });
    // The spit display tells the client both that it has a zombie and that this one can spit, so
    // the key is not tapped too early.
    ASSERT_TRUE(
        AdvanceUntil([&] { return Client(0).Run([] { return Controller().zombieSpitUI->ActiveSelf(); }); }, 10s));

    Client(0).Run([] { ScriptedPlayer::TurnTo(Camera::Main()->Position() + Vector3(0, -1, 3)); });
    Advance(0.1s);
    Client(0).Run([] { InputFeed::Tap(Input::BoundKey("Aim")); });
    EXPECT_TRUE(AdvanceUntil([] { return InUse("DarkSphere") > 0; }, 3s));
}

// The name on the bar over a zombie squad's first unit; "-" while no bar is held.
std::string ZombieBarName() {
    const auto bar = Scene::Find("/Player/Canvas/CaptainUI/ZombieNorHP");
    return bar && bar->IsActive() ? bar->Get<ZbHpUIDisplay>()->nameText->text : "-";
}

TEST_F(TakeOver, AClientsOwnZombieCarriesNoBarOverItWhileTheHostSeesItsName) {
    Host({.mode = Rules::Preset::Infection, .clients = 1, .quiet = true});
    Join(0);
    // Each side has its own rules menu, so the setting is made twice. The plus sign turns the
    // lambda into a plain function pointer for the call on the client.
    const auto showHealth = [] { RulesMenu::singleton->showHp = true; };
    showHealth();
    Client(0).Run(+showHealth);
    Advance(6s);
    SpawnZombie({.at = WayPoint(0)});
    ASSERT_TRUE(AdvanceUntil([&] { return Client(0).Run(+ZombieBarName) == ""; }, 3s));

    Client(0).Run([] { WeaponAllocateMenu::singleton->Apply(); });
    Advance(0.1s);
    Client(0).Run([] { InputFeed::Tap(Input::BoundKey("Zombie")); });
    ASSERT_TRUE(AdvanceUntil([&] { return Client(0).Run([] { return PlayerControl::zombieControlled; }); }, 10s));
    const std::string name = Match().StatsOf(Match().zombiePool.at(0)->controllerId)->name;
    EXPECT_TRUE(AdvanceUntil([&] { return ZombieBarName() == name; }, 2s));
    // The client's bar must still be missing after a further second, when the host already shows
    // the name.
    Advance(1s);
    EXPECT_EQ(Client(0).Run(+ZombieBarName), "-");
}

TEST_F(TakeOver, APlayerWhoAsksForAZombieWaitsForOneAndIsNotHandedAFreeSoldier) {
    Host({.mode = Rules::Preset::Infection, .quiet = true});
    // A free soldier is at hand all along, so the wait below fails if the request for a zombie is
    // answered with the wrong body.
    SpawnSoldier({.at = WayPoint(0)});
    Tap(Input::BoundKey("Zombie"));
    ASSERT_TRUE(AdvanceUntil([] { return WeaponAllocateMenu::singleton->IsMenuOpened(); }, 8s));
    WeaponAllocateMenu::singleton->Apply();
    EXPECT_FALSE(AdvanceUntil([] { return PlayerControl::soldierControlled; }, 6s));

    SpawnZombie({.at = WayPoint(1)});
    ASSERT_TRUE(AdvanceUntil([] { return PlayerControl::zombieControlled; }, 5s));
    Advance(3s);
    EXPECT_TRUE(PlayerControl::zombieControlled);
    EXPECT_FALSE(PlayerControl::soldierControlled || Controller().playerHP->ActiveSelf() ||
                 OnCanvas("SoldierUI/Gun").ActiveSelf());
    EXPECT_TRUE(Controller().zombieAtkUI->ActiveSelf());
}

TEST_F(TakeOver, AClientSeesTheHostsNameWhileFacingItAndItsShots) {
    Open(1);
    soldier = GiveHostSoldier();
    soldier->Object().SetPose(Downrange(8), LookRotation(lane));
    const auto nameSeenFacing = [&](Vector3 point) {
        // The client is turned towards the point again before each of 30 frames, which gives the
        // view and the label time to follow before the text is read.
        for (int frame = 0; frame < 30; ++frame) {
            Client(0).Run([](Vector3 at) { ScriptedPlayer::TurnTo(at); }, point);
            StepFrame();
        }
        return Client(0).Run([] {
            const Label& name = *OnCanvas("PlayerNames").GetInChildren<Label>();
            return name.Enabled() ? name.text : "";
        });
    };
    Client(0).Run([] { WeaponAllocateMenu::singleton->Apply(); });
    EXPECT_EQ(nameSeenFacing(Downrange(-500)), "");
    EXPECT_EQ(nameSeenFacing(Downrange(8)), DataBase::playerName);

    Tap(Key::MouseRight);
    LookAt(Downrange(20));
    InputFeed::Press(Key::MouseLeft);
    EXPECT_TRUE(AdvanceUntil([&] { return Client(0).Run([] { return InUse("GunFireLow") > 0; }); }, 2s));
}

TEST_F(TakeOver, TheRadarShowsAZombieAheadAboveItsCentreAndNotThePlayer) {
    TakeSoldier();
    EnemyState& zombie = Dummy(20.5f);
    Advance(2.1s);
    const auto blips = [] { return Radar::radarScript->radar_Soldier->GetAllInChildren<RadarUnit>(); };
    // One blip for one zombie also proves that the player's own soldier is left out.
    ASSERT_EQ(blips().size(), 1u);
    const Widget& blip = *blips()[0]->Object().Get<Widget>();
    EXPECT_NEAR(Length(blip.offset), 15, 0.01f);
    // The offset is converted to a world direction before it is compared with up, so a turn of the
    // radar widget itself is taken into account.
    const Vector3 onScreen = Radar::radarScript->radar_Soldier->DirectionToWorld({blip.offset, 0});
    EXPECT_LT(Angle(onScreen, kUp), 3);

    zombie.RemoveUnit();
    Advance(2.1s);
    EXPECT_THAT(blips(), testing::IsEmpty());
}

}  // namespace

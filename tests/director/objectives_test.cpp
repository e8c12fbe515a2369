/*
 * Plays check point and evacuation rounds on a hosted match and checks both the objective's state
 * on the host and what a joined client is shown. A fixture sets up a host player who can be moved
 * at will, and the tests then drive the round by placing him, by running down a gate's clock or by
 * letting scripted players act. Helpers at the top read pools, labels and scene objects of the
 * process they run in, so the same function serves the host directly and a client through Run.
 * Later tests cover the edges: early ends, resets and journeys of no length.
 */
#include "combat/object_pool.h"
#include "content/maps/map_plan.h"
#include "director/checkpoint/check_point.h"
#include "director/checkpoint/check_point_manager.h"
#include "director/director_test.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/evacuation/gate.h"
#include "director/helicopter.h"
#include "director/spawner.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "player/control/player_control.h"
#include "player/record_board.h"
#include "support/scripted_player.h"

namespace {

// Counts the objects of a pool that are in use in the calling process. It is a plain function so
// that its address can be handed to a client.
int Shown(const std::string& pool) { return ObjectPool::Named(pool)->GetActivedObjectCount(); }

std::string News() { return Scene::Find("/Player/Canvas/Attention")->Get<Label>()->text; }

/// Where the walking spawn point stands, as this peer sees it.
Vector3 WalkerSeen() {
    // Takes the first spawn point that isn't a system one, and gives the origin when there is
    // none, so a missing walker shows up as a wrong distance and not as a crash.
    for (const auto& point : Scene::FindComponents<Spawner>())
        if (!point->systemSpawner) return point->Position();
    return kZero;
}

/// How far above the helicopter this peer sees is from a point.
float HelicopterSeenFrom(Vector3 point) {
    const auto helicopter = Scene::Find("/Helicopter");
    // Height is dropped by Flat, so a helicopter hovering right over the point gives 0. The huge
    // value for a missing helicopter fails a check for nearness.
    return helicopter ? Length(Flat(helicopter->Position() - point)) : 1e6f;
}

class ObjectiveTest : public DirectorTest {
protected:
    /// The host's player alone, who may be put anywhere.
    PlayerState& HostAlone(Rules::Preset mode, int clients = 0) {
        // The soldier total is zeroed both in the director and in the live rules, and the defeat
        // triggers are dropped, so that a round with hardly any soldiers isn't lost before the
        // objective decides it.
        Host({.mode = mode, .solo = true, .clients = clients});
        Director().huTotalAmount = 0;
        LiveRules().defeatTrigger.clear();
        LiveRules().huTotalAmount = 0;
        return GiveHostSoldier();
    }
    // Sets him down slightly above the place, so that he doesn't start inside the ground.
    static void Put(PlayerState& soldier, Vector3 place) { soldier.Object().SetPosition(place + kUp * 0.1f); }
    // Has to be the plan of the map being hosted, as the tests take places to stand and expected
    // counts from it.
    const content::MapPlan plan = content::LoadMapPlan("Isolated");
};

TEST_F(ObjectiveTest, PointsFallInOrderKeepTheirProgressAndReleaseZombies) {
    PlayerState& soldier = HostAlone(Rules::Preset::CheckPoint);
    auto& chain = *CheckPointManager::singleton;
    const int points = static_cast<int>(plan.capturePlaces.size());
    // He stands on the second point while the first is still the active one, so nothing may be
    // captured and no zombie released.
    Put(soldier, plan.capturePlaces[1]);
    Advance(3s);
    EXPECT_EQ(chain.GetCheckpointRemain(), points);
    EXPECT_EQ(Director().zbTotalAmount, LiveRules().zbTotalAmount);

    Put(soldier, plan.capturePlaces[0]);
    Advance(0.5s);
    Put(soldier, WayPoint(0));
    Advance(0.2s);
    // Copied into an int before the wait, so that the later comparison is with the old value. Half
    // a second on a point that takes about one second gives roughly 50 percent, and leaving must
    // neither drain it nor let it grow.
    const int progress = chain.ActivePoint()->percent;
    Advance(2s);
    EXPECT_NEAR(progress, 50, 12);
    EXPECT_EQ(*chain.ActivePoint()->percent, progress);

    Put(soldier, plan.capturePlaces[0]);
    // The first point is captured early in these 30 seconds, and the rest of the time lets the
    // released zombies come. The wave must still be running at the end, as further points remain.
    EXPECT_FALSE(AdvanceUnopposedUntil([] { return !Waves().waveStarted; }, 30s));
    // The rules keep the round's full total while the director's number falls as zombies are sent
    // out, so the difference is how many came.
    EXPECT_EQ(LiveRules().zbTotalAmount - Director().zbTotalAmount, 20);

    for (int next = 1; next < points; ++next) {
        Put(soldier, plan.capturePlaces[next]);
        const float begun = Clock::Now();
        // With four points, next = 1 waits for the count to fall from 3 to 2, and next = 3 waits
        // for 0. Each takes about a second except the last, which must be held for 30.
        ASSERT_TRUE(AdvanceUnopposedUntil([&] { return chain.GetCheckpointRemain() < points - next; }, 40s));
        EXPECT_NEAR(Clock::Now() - begun, next + 1 == points ? 30 : 1, 0.5);
    }
    Advance(2s);
    EXPECT_TRUE(Waves().IsVictoryLastWave());
    EXPECT_EQ(Shown("CheckPointUI"), 0);
}

TEST_F(ObjectiveTest, TheActivePointsMarkerStaysOnTheScreenWhileThePlayerLooksAwayAndSaysHowFarItIs) {
    PlayerState& soldier = HostAlone(Rules::Preset::CheckPoint);
    Put(soldier, plan.capturePlaces[1]);
    Advance(1s);
    const Vector3 target = CheckPointManager::singleton->ActivePoint()->Position();
    // The target mirrored through the soldier, which lies exactly behind him.
    const Vector3 away = soldier.Position() + Flat(soldier.Position() - target);
    // Looks the marker up afresh for each direction, by a descendant that sets it apart from the
    // other widgets. An empty reference means that no active marker was found.
    const auto marker = [] {
        for (const auto& widget : Scene::Find("/Player/Canvas/BaseUI")->Children())
            if (widget->ActiveSelf() && widget->FindDescendant("CapturingUI")) return widget;
        return Ref<SceneObject>();
    };
    // Straight ahead, behind, and to either side.
    for (const Vector3& look : {target, away, soldier.Position() + Cross(kUp, target - soldier.Position()),
                                soldier.Position() - Cross(kUp, target - soldier.Position())}) {
        // Turning takes several frames. It stops once TurnTo returns 2 or less, and the limit of
        // 20 keeps a turn that never settles from hanging the test.
        for (int turn = 0; turn < 20 && ScriptedPlayer::TurnTo(look) > 2; ++turn) StepFrame();
        Advance(0.2s);
        const Ref<SceneObject> shown = marker();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->Get<CanvasGroup>()->alpha, 1);
        // The marker's position is compared directly with the screen's size, so it counts in the
        // same units, and the edges themselves are already outside.
        const Vector2 place(shown->Position());
        EXPECT_TRUE(place.x > 0 && place.y > 0 && place.x < Screen::Size().x && place.y < Screen::Size().y)
            << place.x << " " << place.y;
        const auto distance = shown->FindDescendant("Distance");
        ASSERT_TRUE(distance);
        // Measured from the camera and not from the soldier, then rounded to whole metres. The
        // short wait after the turn lets the text catch up with the camera.
        EXPECT_EQ(distance->Get<Label>()->text,
                  fmt::format("{} m", RoundToInt(Distance(Camera::Main()->Position(), target))));
    }
}

TEST_F(ObjectiveTest, GatesFallOnTheirClocksAndTheNukeSparesOnlyThoseAtThePoint) {
    PlayerState& player = HostAlone(Rules::Preset::Evacuation, 1);
    Join(0);
    auto& route = *EvacuationManager::singleton;
    const int places = static_cast<int>(plan.gatePlaces.size());
    Put(player, route.GetEvacuationPosition());
    Advance(1.5s);

    // The last place is the evacuation point, so the loop stops one short of it. With four places
    // the client shows 3, 2 and then 1 gates.
    for (int gate = 0; gate + 1 < places; ++gate) {
        EXPECT_EQ(Client(0).Run(&Shown, std::string("GateOBJ")), places - 1 - gate);
        EXPECT_FALSE(HelicopterAnimCtrl::singleton->Helicopter());
        const auto held = route.ActiveGate();
        ASSERT_TRUE(AdvanceUnopposedUntil([&] { return route.ActiveGate() != held; }, 120s));
        // The first gate falls after 60 seconds and each later one 120 seconds after the one
        // before: 60, 180, 300.
        EXPECT_NEAR(CountDown::totalTime, 60 + 120 * gate, 1);
        Advance(0.5s);
        // The news changes with the last gate, after which only the evacuation point is left. The
        // wait of half a second lets the text reach the client.
        EXPECT_EQ(Client(0).Run(&News), TextOf(gate + 2 == places ? Line::FallBackToEvacuation : Line::FallBack));
    }
    // The point has a marker of its own, which says how far it is.
    const auto marker = [](Vector3 point) {
        // Runs on the client, so it measures from the client's camera. The three answers are
        // joined in one string, so that a failure shows which of them was wrong: its own badge
        // shown, the common badge hidden, the distance correct.
        for (const auto& widget : Scene::Find("/Player/Canvas/BaseUI")->Children()) {
            if (!widget->ActiveSelf() || !widget->FindDescendant("EvacuationBadge")) continue;
            const int metres = RoundToInt(Distance(Camera::Main()->Position(), point));
            return fmt::format("{} {} {}", widget->FindDescendant("EvacuationBadge")->ActiveSelf(),
                               widget->FindDescendant("Badge")->ActiveSelf(),
                               widget->FindDescendant("Distance")->Get<Label>()->text == fmt::format("{} m", metres));
        }
        return std::string("none");
    };
    EXPECT_EQ(Client(0).Run(marker, route.GetEvacuationPosition()), "true false true");
    ASSERT_TRUE(AdvanceUnopposedUntil([&] { return route.ActiveGate()->timeRemain == 8; }, 120s));

    // The walker must be on a real path: 114 metres of mesh still lie between it and the point,
    // give or take 3. The client has to see it within half a metre of where the host has it.
    const Vector3 walker = route.WalkingSpawner()->Position();
    EXPECT_GT(route.spawnerTotalDistance, 10);
    EXPECT_NEAR(NavMesh::FindPath(walker, route.GetEvacuationPosition())->Length(), 114, 3);
    EXPECT_TRUE(Client(0).Run(
        [](Vector3 place) {
            return std::ranges::any_of(Scene::FindComponents<Spawner>(), [&](const auto& point) {
                return !point->systemSpawner && Distance(point->Position(), place) < 0.5f;
            });
        },
        walker));
    const Vector3 helicopter = Client(0).Run([] { return Scene::Find("/Helicopter")->Position(); });
    EXPECT_LT(Length(Flat(helicopter - route.GetEvacuationPosition())), 1);

    // Both stand away from the point, one with enormous health and one with resistance, so
    // surviving would mean that the nuke merely did damage. They are spawned this late because
    // AdvanceUnopposedUntil removes zombies on its way.
    const Ref<EnemyState> zombie = SpawnZombie({.at = WayPoint(0), .hp = 900'000});
    const Ref<PlayerState> straggler = SpawnSoldier({.at = WayPoint(0), .resistance = 0.5f});
    // A plain wait, since an unopposed one would remove the zombie before the nuke could. No
    // active gate means that the last clock has run out.
    ASSERT_TRUE(AdvanceUntil([&] { return !route.ActiveGate(); }, 8s));
    Advance(0.1s);
    EXPECT_TRUE(zombie->isDead);
    EXPECT_TRUE(straggler->isDead);
    EXPECT_FALSE(player.isDead);
    Advance(1.2s);
    EXPECT_TRUE(Client(0).Run([] { return Waves().IsVictoryLastWave(); }));
}

TEST_F(ObjectiveTest, ScriptedPlayersWinAtTheEvacuationPointAndLoseAwayFromIt) {
    const PlayerState& host = HostAlone(Rules::Preset::Evacuation, 1);
    Join(0);
    const PlayerState& guest = GiveSoldier(0);
    auto& route = *EvacuationManager::singleton;
    const Vector3 point = route.GetEvacuationPosition();
    const int places = static_cast<int>(plan.gatePlaces.size());
    ScriptedPlayer& player = ScriptedPlayer::Start();
    // The guest's script has to be started in the client's own process, as he is played from
    // there.
    Client(0).Run([] { ScriptedPlayer::Start(); });
    Advance(1.5s);
    const Vector3 walkerAtStart = Client(0).Run(&WalkerSeen);

    for (int gate = 0; gate + 1 < places; ++gate) {
        EXPECT_EQ(Client(0).Run(&Shown, std::string("GateOBJ")), places - 1 - gate);
        const auto held = route.ActiveGate();
        // The reference to the gate is kept while it falls, so its position can still be read
        // afterwards. The host must have been near it at that moment, which shows that his script
        // follows the objective.
        ASSERT_TRUE(AdvanceUnopposedUntil([&] { return route.ActiveGate() != held; }, 121s));
        EXPECT_LT(Distance(host.Position(), held->Position()), 12) << "gate " << gate;
        Advance(1.5s);
    }
    EXPECT_GT(Distance(Client(0).Run(&WalkerSeen), walkerAtStart), 20);
    // In the last second the helicopter is already over the point and the nuke's effect is on the
    // client's screen, though the wave hasn't ended yet.
    ASSERT_TRUE(AdvanceUnopposedUntil([&] { return route.ActiveGate()->timeRemain == 1; }, 120s));
    Advance(0.1s);
    EXPECT_LT(Client(0).Run(&HelicopterSeenFrom, point), 1);
    EXPECT_TRUE(Client(0).Run([] { return PlayerControl::singleton->nukeEffectUI->ActiveSelf(); }));
    ASSERT_TRUE(AdvanceUntil([] { return !Waves().waveStarted; }, 3s));
    EXPECT_FALSE(host.isDead || guest.isDead);
    EXPECT_TRUE(Client(0).Run([] { return Waves().IsVictoryLastWave(); }));

    // The next round they hold back at the start, and nobody is left to fall back to.
    LiveRules().edited.huTotalAmount = 0;
    // Goes into the edited rules, which the next round takes over. It would otherwise begin with a
    // defeat trigger while nobody has a soldier yet.
    LiveRules().edited.defeatTrigger.clear();
    ASSERT_TRUE(AdvanceUntil([] { return Waves().recordBoard->buttons->ActiveSelf(); }, 15s));
    ScriptedPlayer::Press("RecordBoard/Panel/Footer/Buttons/Restart");
    ASSERT_TRUE(AdvanceUntil([] { return Waves().waveStarted; }, 2s));
    const PlayerState& hostAgain = GiveHostSoldier();
    const PlayerState& guestAgain = GiveSoldier(0);
    // Set straight into the running round, and not before both have their soldiers, or the empty
    // side could count as wiped out.
    LiveRules().defeatTrigger = {Rules::DefeatT::HuWipedOut};
    // Each process has its own scripted player, so the goal is set once here and once on the
    // client.
    player.goal = WayPoint(0);
    Client(0).Run([](Vector3 start) { Scene::FindComponent<ScriptedPlayer>()->goal = start; }, WayPoint(0));
    // Enough for all the clocks: with four places the third gate falls at 300 seconds, and the
    // limit is 540.
    ASSERT_TRUE(AdvanceUnopposedUntil([] { return !Waves().waveStarted; }, 60s + 120s * places));
    EXPECT_TRUE(hostAgain.isDead && guestAgain.isDead);
    // The end of the wave takes a moment to reach the client, so it is polled there for up to a
    // second.
    EXPECT_TRUE(AdvanceUntil([this] { return Client(0).Run([] { return !Waves().waveStarted; }); }, 1s));
    EXPECT_FALSE(Client(0).Run([] { return Waves().IsVictoryLastWave(); }));
}

TEST_F(ObjectiveTest, GateRemovedInItsFirstSecondLeavesNothingBehind) {
    Host({.mode = Rules::Preset::Evacuation});
    // Ends the wave straight after hosting, while the gate is still being set up. The 3 seconds
    // that follow give anything it had under way the time to turn up.
    EndWave(WaveManager::kDefeat);
    Advance(3s);
    for (const char* pool : {"GateOBJ", "Dynamite", "EvacuationPoint", "GateUI"}) EXPECT_EQ(Shown(pool), 0) << pool;
}

TEST_F(ObjectiveTest, WalkOfNoLengthHasArrivedAndOnEasyAZombieRaisesABarrier) {
    PlayerState& player = HostAlone(Rules::Preset::Evacuation);
    auto& route = *EvacuationManager::singleton;
    Put(player, route.GetEvacuationPosition());
    // Where the walker heads once the first gate falls, just in front of the second. Putting it
    // there beforehand leaves it no way to go, and it must stay put while the total distance
    // remains a usable number.
    const Vector3 goal = plan.gatePlaces[1].position + plan.gatePlaces[1].Rotation() * kForward;
    route.WalkingSpawner()->isActive = false;
    route.WalkingSpawner()->Object().SetPosition(goal);
    route.ActiveGate()->timeRemain = 1;
    // The condition is never met, so this just plays 3 seconds with zombies removed. The gate's
    // clock of 1 second runs out within them.
    AdvanceUnopposedUntil([] { return false; }, 3s);
    EXPECT_LT(Distance(route.WalkingSpawner()->Position(), goal), 0.5f);
    EXPECT_GT(route.spawnerTotalDistance, 10);

    EXPECT_EQ(Shown("ObstacleSystem"), 0);
    // A zombie at the place of the fallen first gate must bring up exactly one barrier, where none
    // stood before.
    SpawnZombie({.at = plan.gatePlaces[0].position});
    EXPECT_TRUE(AdvanceUntil([] { return Shown("ObstacleSystem") == 1; }, 1s));
}

TEST_F(ObjectiveTest, ResetInTheMiddleOfAWaveClearsTheOldObjectiveAway) {
    Host({.mode = Rules::Preset::Evacuation});
    Advance(2s);
    // The mode changes and the round is reset without the wave having been ended, so the reset
    // alone has to take the gates away.
    Pick(presetDD, static_cast<int>(Rules::Preset::Survival));
    Waves().ResetRound();
    Advance(2s);
    EXPECT_EQ(Shown("GateOBJ"), 0);
}

TEST_F(ObjectiveTest, FlightOfNoLengthHasArrived) {
    Host({.mode = Rules::Preset::CheckPoint});
    auto& control = *HelicopterAnimCtrl::singleton;
    // Any helicopter already there is removed first, so that the one looked for at the end can
    // only be the one created here. With no distance to fly it must be gone within 0.2 seconds.
    control.DestroyHelicopter();
    control.enableHelicopter = true;
    control.Object().SetPosition(WayPoint(0) + kUp * 30.f);
    control.CreateHelicopter();
    Advance(0.2s);
    EXPECT_FALSE(Scene::Find("/Helicopter"));
}

}  // namespace

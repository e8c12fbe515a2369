/*
 * Checks how zombies and soldiers enter a match and what becomes of them and their displays. The
 * zombie tests shrink the flow to a few standing zombies from one placed spawn point, then count
 * what arrives over time. The squad tests ask the hub for groups and watch their weapons, health
 * bars and removal on host and client. The last ones cover a moving spawn point, patrols that
 * outlive a reset and a player standing where nobody can get to him.
 */
#include "content/director/director.h"
#include "director/checkpoint/check_point_manager.h"
#include "director/director_test.h"
#include "director/spawner.h"
#include "director/squads/group_data.h"
#include "engine/physics/collider.h"
#include "engine/ui/picture.h"
#include "match/layers.h"

namespace {

class SpawningTest : public DirectorTest {
protected:
    /// A quiet match whose zombies stand still, come at once, and are spawned only by placed spawn points.
    void HostWithZombieFlow(int total, int burst, int pause) {
        Host({.quiet = true});
        Rules& rules = LiveRules();
        rules.zbSpeed.fill(0);
        rules.zbSpecificity.fill(0);
        rules.zbTotalAmount = total;
        rules.zbAmountPerWave = burst;
        rules.zbSpawnRate = pause;
        rules.zbStartTime = 0;
        // The director and the countdown are reset after the rules are changed, so that they start
        // again from the new numbers.
        Director().ResetRound();
        CountDown::singleton->ResetRound();
    }
    static void PlaceZombieSpawner() { Spawner::Place(content::SpawnPoint(), WayPoint(1), Spawner::kZombiesOnly); }
    static void KillZombies() {
        // Goes through a snapshot, as removing a unit changes the pool being walked.
        for (const auto& zombie : Snapshot(Match().zombiePool)) zombie->RemoveUnit();
    }
};

TEST_F(SpawningTest, ZombiesComeInBurstsUntilTheTotalIsSpentAndTheirEndIsVictory) {
    // Eleven zombies in bursts of 8 with 20 seconds between: 8 have come after 8 seconds, none are
    // added by 16, and the remaining 3 are there by 24. Killing the first burst mustn't win the
    // round, as the total isn't spent yet.
    HostWithZombieFlow(11, 8, 20);
    LiveRules().victoryTrigger = {Rules::VictoryT::ZbWipedOut};
    PlaceZombieSpawner();
    Advance(8s);
    EXPECT_EQ(Match().zombiePool.size(), 8u);
    KillZombies();
    Advance(8s);
    EXPECT_TRUE(Match().zombiePool.empty());
    Advance(8s);
    EXPECT_EQ(Match().zombiePool.size(), 3u);
    EXPECT_TRUE(Waves().waveStarted);
    KillZombies();
    Advance(3s);
    EXPECT_TRUE(Waves().IsVictoryLastWave());
}

TEST_F(SpawningTest, TypesRunDownInOrderAndGrowWithTheVictoryLevel) {
    HostWithZombieFlow(5, 5, 1);
    Rules& rules = LiveRules();
    // Type 0 has stock but no chance, types 2 and 3 have a chance but no stock. So type 1 gives
    // its 2, and the other 3 of the total fall to the last type, which needs neither.
    rules.zbAmount = {9, 2, 0, 0, 0};
    rules.zbSpawnProb = {0, 100, 100, 100, 0};
    rules.zbHp = {1, 100, 1, 1, 200};
    rules.difficulty = 0.25f;
    Waves().wavesVictory = 2;
    PlaceZombieSpawner();
    Advance(4s);
    std::vector<float> health;
    for (const auto& zombie : Match().zombiePool) health.push_back(zombie->hp);
    // Health grows by difficulty times level: 1 + 0.25 * 2 = 1.5, which makes 150 of 100 and 300
    // of 200.
    EXPECT_THAT(health, testing::UnorderedElementsAre(150, 150, 300, 300, 300));
    EXPECT_THAT(rules.zbAmount, testing::ElementsAre(9, 0, 0, 0, 0));
}

TEST_F(SpawningTest, SoldierNearbyBlocksASpawnPointThatIsNotForced) {
    HostWithZombieFlow(5, 5, 1);
    // With forced spawning on, the guard's presence wouldn't matter.
    Match().forceSpawn = false;
    PlayerState& guard = SpawnSoldier({.at = WayPoint(1)});
    PlaceZombieSpawner();
    Advance(3s);
    // The director's total falls with each zombie sent out, so an unchanged 5 means that none has
    // come.
    EXPECT_EQ(Director().zbTotalAmount, 5);
    guard.RemoveUnit();
    EXPECT_TRUE(AdvanceUntil([] { return Director().zbTotalAmount < 5; }, 3s));
}

TEST_F(SpawningTest, PlacedSquadHandsOutItsWeaponsAndEndsWithItsLastSoldier) {
    Host({.quiet = true});
    OwnHub().CreatGroup(
        {.targetPos = WayPoint(0), .buildAmount = 4, .buildings = {0, 2, 1}, .specificity = 9, .secondaryTemp = "M9"});
    Advance(2s);
    // The reference turns false once the squad is destroyed, which is how its end is seen below.
    const auto squad = Scene::Find("/Player/Groups")->GetInChildren<GroupData>();
    std::vector<std::string> weapons;
    for (const auto& soldier : squad->playerStateGroup) weapons.push_back(soldier->selectGunTemp);
    EXPECT_THAT(weapons, testing::ElementsAre("M870", "M870", "AK12", "UMP45"));
    EXPECT_EQ(*squad->gCount, 4);
    Match().RemoveAllUnits();
    Advance(0.7s);
    EXPECT_FALSE(squad);
}

TEST_F(SpawningTest, ClientsSeeACaptainsHealthInEveryLifeOfItsBody) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    const auto shownHealth = [] {
        const auto bar = Scene::Find("/Player/Canvas/CaptainUI/CaptainUI");
        // A missing or hidden bar gives -1, which no real fill amount can be, so it isn't mistaken
        // for an empty one.
        return bar && bar->IsActive() ? bar->FindDescendant("HP")->Get<Picture>()->fillAmount : -1;
    };
    // The second round repeats everything after the first soldier has been removed, so the bar
    // must also work for a body that is used again.
    for (int life = 0; life < 2; ++life) {
        OwnHub().CreatGroup({.targetPos = WayPoint(0), .specificity = 6, .secondaryTemp = "M9"});
        Advance(2s);
        Match().soldierPool.front()->hp = 40;
        Advance(0.3s);
        // The plus turns the lambda into a plain function pointer, which can be run on the client.
        // The health of 40 was set on the host alone and must arrive there as a fill of 0.4.
        EXPECT_NEAR(Client(0).Run(+shownHealth), 0.4f, 0.05f) << life;
        Match().RemoveAllUnits();
        Advance(8s);
        EXPECT_EQ(Client(0).Run(+shownHealth), -1);
    }
}

TEST_F(SpawningTest, ClientsShowAZombieSquadsBarWhileTheRulesAskForItAndTheSquadLasts) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    const auto barShown = [] {
        const auto bar = Scene::Find("/Player/Canvas/CaptainUI/ZombieNorHP");
        return bar && bar->IsActive();
    };
    const auto placeSquad = [] {
        // Leaves the director one zombie to give, so the squad consists of exactly one.
        Director().zbTotalAmount = 1;
        OwnHub().AICreatZbGroup({.targetPos = WayPoint(0), .zombieHP = 100, .zombieDamage = 1, .reward = 50});
        Advance(2s);
        EXPECT_EQ(Match().zombiePool.size(), 1u);
    };
    placeSquad();
    EXPECT_FALSE(Client(0).Run(+barShown));
    Match().RemoveAllUnits();
    Advance(8s);

    LiveRules().showHp = true;
    // Each process has its own rules menu, so the setting is made on the client as well as on the
    // host.
    Client(0).Run(+[] { RulesMenu::singleton->showHp = true; });
    placeSquad();
    EXPECT_TRUE(Client(0).Run(+barShown));
    Match().RemoveAllUnits();
    Advance(8s);
    EXPECT_FALSE(Client(0).Run(+barShown));
}

TEST_F(SpawningTest, ZombieSpawnPointOfACheckPointRoundKeepsAheadOfTheSoldiers) {
    Host({.mode = Rules::Preset::CheckPoint, .solo = true});
    // Puts the player at the last child of the check point manager, so that the spawn point has to
    // move on to the final way point to stay ahead of him.
    GiveHostSoldier().Object().SetPosition(CheckPointManager::singleton->Object().Children().back()->Position());
    const auto& wayPoints = AISystem::WayPoints().wayPointTrans;
    const auto standsAt = [](Vector3 place) {
        return std::ranges::any_of(Scene::FindComponents<Spawner>(), [&](const auto& point) {
            return !point->systemSpawner && Distance(point->Position(), place) < 0.1f;
        });
    };
    EXPECT_TRUE(AdvanceUntil([&] { return standsAt(wayPoints.back()->Position()); }, 60s));
}

TEST_F(SpawningTest, PatrolSurvivesAResetThatLeavesFewerDeployPoints) {
    Host({.quiet = true});
    LiveRules().huAmountPerWave = 15;
    Director().ResetRound();
    for (int i = 0; i < 8; ++i) OwnHub().AICreatGroup({.targetPos = WayPoint(0), .secondaryTemp = "M9"});
    Advance(1s);
    // With 9 a wave the reset leaves two deploy points. Soldiers who held one that is gone must
    // have been given one of those two, and all 8 must still be alive.
    LiveRules().huAmountPerWave = 9;
    Director().ResetRound();
    Advance(2s);
    ASSERT_EQ(Match().soldierPool.size(), 8u);
    ASSERT_EQ(Director().huDeployPos.size(), 2u);
    for (const auto& soldier : Match().soldierPool)
        EXPECT_THAT(Director().huDeployPos, testing::Contains(soldier->groupPos));
}

TEST_F(SpawningTest, PlayerOutOfReachIsHurtMoreAndMoreUntilDead) {
    Host({.quiet = true});
    PlayerState& soldier = GiveHostSoldier();
    // First the counterpart: a player on ordinary ground for 6 seconds sets nothing off.
    Advance(6s);
    EXPECT_FALSE(Logged("Position Detected"));

    SceneObject& perch = Scene::Create("Perch");
    perch.SetPosition(soldier.Position() + kUp * 12.f);
    perch.SetLayer(Layer::kGround);
    // The perch is solid, so he can stand on it, but 12 metres up nothing leads to it.
    perch.Add<BoxCollider>(Vector3(4, 0.2f, 4));
    soldier.Object().SetPosition(perch.Position() + kUp * 0.2f);
    const float health = soldier.hp;
    // For just under 3 seconds his health must not change at all. After that the damage has up to
    // 30 seconds to kill him.
    Advance(2.9s);
    EXPECT_EQ(soldier.hp, health);
    EXPECT_TRUE(AdvanceUntil([&] { return soldier.isDead; }, 30s));
    EXPECT_TRUE(Logged("Player Bug Position Detected!"));
}

}  // namespace

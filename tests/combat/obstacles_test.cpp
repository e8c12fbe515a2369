/*
 * Places obstacles and map hazards in a running match and measures what they do to units, on the
 * host and on a joined client. Obstacle tests put carriers on the firing range and read the health
 * lost or the pooled copies in use. Hazard tests either use the range or load the first map whose
 * plan has the wanted feature. Most effects work on timers, so the waits between steps are part of
 * what is checked.
 */
#include "combat/elevator.h"
#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/hazards.h"
#include "combat/obstacle_sync.h"
#include "content/maps/map_plan.h"
#include "content/scenes/store.h"
#include "net/manager.h"
#include "support/firing_range.h"

namespace {

class Obstacles : public FiringRange {
protected:
    ObstacleSync& Place(int type, float metres) const {
        return ObstacleSync::Place(OwnHub().obstacleSync, type, Downrange(metres), LookRotation(lane));
    }
    // Counts on the client's side, since the host's own count would not show whether the obstacle
    // was replicated.
    int InUseOnClient(const std::string& pool) {
        return Client(0).Run([](const std::string& name) { return InUse(name); }, pool);
    }
};

TEST_F(Obstacles, ATurretShootsTheNearestZombieForNobodysCreditAndRestsInAFreeze) {
    Open(1);
    EnemyState &near = Dummy(12), &far = Dummy(22);
    Place(ObstacleSync::kSentryGun, 2);
    ASSERT_TRUE(AdvanceUntil([&] { return Lost(near) > 0; }, 5s));
    Advance(1s);
    // Rounds deal 80 each, so the loss stays a multiple of 80 until the rocket lands: 1000 is 12
    // times 80 with 40 left over.
    EXPECT_EQ(std::fmod(Lost(near), 80), 0);
    EXPECT_GT(Lost(near), Lost(far));
    EXPECT_TRUE(AdvanceUntil([&] { return InUseOnClient("BloodSplash") > 0; }, 1s));
    EXPECT_TRUE(AdvanceUntil([&] { return std::fmod(Lost(near), 80) != 0; }, 2s)) << "its rocket deals 1000";
    EXPECT_EQ(OwnStats().damage, 0);

    Match().freezing = true;
    // Gives shots already under way a second to land before the loss is recorded.
    Advance(1s);
    const float before = Lost(near);
    Advance(3s);
    EXPECT_EQ(Lost(near), before);
}

TEST_F(Obstacles, TrapsHurtOnceAnEntry) {
    Open();
    // The traps lie 7 metres apart, each with its own zombie, so a loss of 100 after two seconds
    // means one hit from one trap.
    const std::pair<int, float> traps[] = {
        {ObstacleSync::kSpikeweed, 5}, {ObstacleSync::kBarbedWire, 12}, {ObstacleSync::kBarrier, 19}};
    for (const auto& [type, metres] : traps) {
        EnemyState& zombie = Dummy(metres);
        Place(type, metres);
        Advance(2s);
        EXPECT_EQ(Lost(zombie), 100) << type;
    }
}

TEST_F(Obstacles, OneThatIsDeletedGoesEverywhereHoweverSoon) {
    Open(1);
    // After a second the client shows the wall; after 0.16 seconds it does not yet, and the
    // deletion must also stop it from appearing late.
    for (const Seconds standing : {1.0s, 0.16s}) {
        const Ref<ObstacleSync> handle = Place(ObstacleSync::kWall, 10);
        Advance(standing);
        EXPECT_EQ(InUseOnClient("Wall"), standing == 1s);
        handle->Obstacle()->SetActive(false);
        Advance(0.7s);
        EXPECT_EQ(InUseOnClient("Wall"), 0);
        Advance(0.6s);
        // The carrier outlives the wall for a while, and the handle turns false once it is
        // destroyed.
        EXPECT_FALSE(handle);
    }
}

TEST_F(Obstacles, WhatNoRoundResetClearsWearsOut) {
    Open();
    Place(ObstacleSync::kSystemBarrier, 10);
    Place(ObstacleSync::kMvpTurret, 16);
    Advance(1s);
    const auto standing = [] { return InUse("ObstacleSystem") + InUse("ObstacleMVP"); };
    ASSERT_EQ(standing(), 2);
    EXPECT_TRUE(AdvanceUntil([&] { return standing() == 0; }, 120s));
}

using Hazards = FiringRange;

// Takes a pointer to a member of the plan, so one search serves lifts, slime and gun stands. It
// throws if no map qualifies, which stops a test from passing on an empty list.
template <class Feature>
content::MapPlan FirstMapWith(std::vector<Feature> content::MapPlan::*features) {
    for (const auto name : content::kMapNames) {
        if (content::MapPlan plan = content::LoadMapPlan(name); !(plan.*features).empty()) return plan;
    }
    throw std::runtime_error("No map has that feature");
}

TEST_F(Hazards, PoisonGrowsWithTheDifficulty) {
    Open();
    PlayerState& soldier = SpawnSoldier({.at = Downrange(10), .kind = 2});
    for (const auto& [difficulty, damage] : {std::pair{0, 10}, {1, 15}, {3, 20}}) {
        Store().gameDifficulty = difficulty;
        // Health is refilled so that each pass measures one cloud. Two doses fall within 1.1
        // seconds, so difficulty 1 costs 2 * 15 = 30.
        soldier.hp = soldier.hpDefault;
        SceneObject& cloud = Scene::Create("Cloud");
        cloud.SetPosition(soldier.Position() + kUp + lane * 2.0f);
        cloud.Add<BossToxin>();
        Advance(1.1s);
        cloud.SetActive(false);
        EXPECT_EQ(Lost(soldier), 2 * damage);
    }
}

TEST_F(Hazards, TheKillVolumeTakesSoldiersAndZombies) {
    Open();
    // The soldier's high resistance must not save him, and the units stand 7 and 10 metres from
    // where the volume is put.
    const Ref<UnitBody> units[] = {SpawnSoldier({.at = Downrange(3), .resistance = 0.7f}), Dummy(20)};
    Scene::FindComponent<DeadZone>()->Object().SetPosition(Downrange(10));
    Advance(0.1s);
    for (const auto& unit : units) EXPECT_TRUE(unit->isDead);
}

TEST_F(Hazards, AMapsLiftCarriesAPlayerToTheTop) {
    Host({.map = FirstMapWith(&content::MapPlan::lifts).name, .quiet = true});
    PlayerState& soldier = GiveHostSoldier();
    const Elevator& lift = *Scene::FindComponent<Elevator>();
    soldier.Object().SetPosition(lift.Position() + kUp * 0.5f);

    Advance(4.9s);
    EXPECT_TRUE(soldier.roof);
    EXPECT_LT(soldier.Position().y, lift.Position().y + 0.5f);
    // The time of the ride follows from the map's own lift, plus 3 seconds of margin: a height of
    // 6 at speed 2 gives 6 seconds.
    Advance(Seconds(3 + lift.heigh / lift.speed));
    EXPECT_NEAR(soldier.Position().y, lift.Position().y + lift.heigh, 0.5f);
    EXPECT_FALSE(soldier.isDead);
}

TEST_F(Hazards, SlimeAndStandsOfAMapReachALateClient) {
    const content::MapPlan plan = FirstMapWith(&content::MapPlan::slime);
    Host({.map = plan.name, .clients = 1, .quiet = true});
    // Waits out a puddle's life time before anyone joins, so slime that expired like an ordinary
    // puddle would be missing on the client.
    Advance(MucusSpeedDown::kLifeTime);
    Join(0);
    Advance(1s);
    Client(0).Run([puddles = plan.slime.size(), stands = plan.gunStands.size()] {
        EXPECT_EQ(Scene::FindComponents<MucusSpeedDown>().size(), puddles);
        EXPECT_EQ(Scene::FindComponents<Guns>().size(), stands);
    });

    PlayerState& soldier = SpawnSoldier({.at = plan.slime.front()});
    Advance(0.6s);
    EXPECT_FLOAT_EQ(soldier.speedCurrent, soldier.speedDefault / 5);
}

TEST_F(Hazards, InfectionPropsComeOutOnlyInThatMode) {
    Host({.mode = Rules::Preset::Survival, .quiet = true});
    const SceneObject& props = *Scene::Find(content::kInfectionPropsPath);
    ASSERT_FALSE(props.Children().empty());
    const auto shown = [&] { return std::ranges::count_if(props.Children(), &SceneObject::ActiveSelf); };
    Advance(3s);
    EXPECT_EQ(shown(), 0);
    // The mode changes while the match runs, so the props must notice it without a new scene.
    Store().gameMode = static_cast<int>(Rules::Preset::Infection);
    Advance(1.1s);
    EXPECT_EQ(shown(), std::ssize(props.Children()));
}

TEST_F(Hazards, AGameServerHasNoStandsSinceItRefusesTheirWeapons) {
    Scene::Build([] { content::BuildStore(); });
    Store().gameServer = Store().networkInfo.isServer = true;
    LoadScene(FirstMapWith(&content::MapPlan::gunStands).name);
    if (!net::IsServer()) net::Manager::singleton->StartHost();
    // Stands have to exist at first, or their absence later would prove nothing.
    ASSERT_FALSE(Scene::FindComponents<GunStandard>().empty());
    Advance(1.5s);
    EXPECT_TRUE(Scene::FindComponents<GunStandard>().empty());
    EXPECT_TRUE(Scene::FindComponents<Guns>().empty());
}

}  // namespace

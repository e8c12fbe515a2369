/*
 * Throws each kind of projectile down the firing range and measures flight, damage, healing and
 * score. A launch creates a carrier, which shortly afterwards takes a visible copy from a pool, so
 * tests advance time before they look the copy up by pool name. Distances along the lane decide
 * who is within reach. Copies are reused, and the last tests check that neither an old fuse nor an
 * old carrier acts on a copy's next use.
 */
#include "combat/object_destory.h"
#include "combat/object_pool.h"
#include "engine/physics/rigid_body.h"
#include "support/firing_range.h"

namespace {

using enum ProjectileType;

class Projectiles : public FiringRange {
protected:
    void SetUp() override { Open(); }

    /// Lets it fall from rest onto that spot of the lane.
    ObjectSync& Drop(ProjectileType type, float metres) const {
        ObjectSync& carrier = Launch(type, Downrange(metres) + kUp, kZero);
        // Looking straight down makes the throw a gentle one, so that it lands near the spot.
        carrier.cameraRot = Euler(90, 0, 0);
        return carrier;
    }
    // Needs a copy already in flight, because the result is dereferenced at once.
    static ObjectDestory& Flying(std::string_view pool) {
        return *ObjectPool::Named(pool)->Object().GetInChildren<ObjectDestory>();
    }
    /// Holds a thrown grenade still above that spot.
    void Plant(ProjectileType type, std::string_view pool, float metres) const {
        Drop(type, metres);
        // The carrier needs a moment to fetch the copy, which is then made kinematic before it is
        // moved so that gravity cannot carry it off.
        Advance(0.06s);
        Flying(pool).Object().Get<RigidBody>()->SetKinematic(true);
        Flying(pool).Object().SetPosition(Downrange(metres) + kUp * 0.2f);
    }
};

TEST_F(Projectiles, AThrowIsGentlerTheFurtherDownItIsAimed) {
    // Aiming down costs 0.2 of speed per degree: 30 degrees gives 16 - 6 = 10. Aiming up by 10
    // degrees adds just 0.5.
    for (const auto& [pitch, speed] : {std::pair{0.0f, 16.0f}, {30, 10}, {59, 4.2f}, {-10, 16.5f}}) {
        Launch(Grenade, Downrange(5) + kUp * 4.0f, lane).cameraRot = Euler(pitch, 0, 0);
        ASSERT_TRUE(AdvanceUntil([] { return InUse("Grenade") == 1; }, 1s));
        EXPECT_NEAR(Length(Flying("Grenade").Object().Get<RigidBody>()->velocity), speed, 0.3f) << pitch;
        // Returns the copy, so that the next pass again waits for a count of one.
        Flying("Grenade").Object().SetActive(false);
    }
}

TEST_F(Projectiles, AGrenadeReachesTenMetres) {
    // The zombies stand 9 and 11.5 metres from the blast, on either side of its limit.
    EnemyState &near = Dummy(19), &far = Dummy(21.5f);
    Plant(Grenade, "Grenade", 10);
    Advance(3s);
    EXPECT_EQ(Lost(near), 5000);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(OwnStats().stun, 5);
}

TEST_F(Projectiles, AnIncendiaryBurnsFiveTimesASecondForTwentySeconds) {
    EnemyState& zombie = Dummy(13);
    Plant(Incendiary, "IncendiaryGrenade", 10);
    ASSERT_TRUE(AdvanceUntil([] { return InUse("IncendiaryGrenade") == 0; }, 25s));
    // 20 seconds at five burns a second make 100 burns of 300; the tolerance is one burn.
    EXPECT_NEAR(Lost(zombie), 100 * 300, 300);
}

TEST_F(Projectiles, AMolotovBurstsWideAndLeavesASmallerFire) {
    EnemyState &inside = Dummy(12), &outside = Dummy(15);
    Drop(Molotov, 10);
    ASSERT_TRUE(AdvanceUntil([&] { return Lost(inside) > 0; }, 2s));
    Advance(0.7s);
    // The zombie 2 metres away takes the burst and three burns, 960 in all. The one 5 metres away
    // is reached by the burst alone.
    EXPECT_EQ(Lost(inside), 4 * 240);
    EXPECT_EQ(Lost(outside), 240);
}

TEST_F(Projectiles, AShellIsADudUntilItHasFlownAWhile) {
    EnemyState &struck = Dummy(10), &beside = Dummy(13);
    // The shell meets the zombie after about 1.5 metres, too early to be armed, so it hits without
    // a blast.
    Launch(M79Grenade, Downrange(8.5f) + kUp * 1.05f, lane);
    Advance(0.3s);
    EXPECT_EQ(Lost(struck), 100);
    EXPECT_EQ(Lost(beside), 0);
    EXPECT_EQ(InUse("DudSmoke"), 1);

    Drop(M79Grenade, 8);
    Advance(1s);
    EXPECT_EQ(Lost(beside), 100);
    // The dud's direct hit counts in full, and the later blast adds half of 100 for each of the
    // two zombies.
    EXPECT_EQ(OwnStats().damage, 100 + 50 + 50) << "a blast that does not kill is credited by half";
}

TEST_F(Projectiles, MinesWaitForAZombieAndTheEleventhSetsOffTheFirst) {
    for (int mine = 0; mine < 11; ++mine) {
        // The second mine alone lies at 20 metres. If the eleventh set off that one instead of the
        // first, no mine would be near the zombie at 16 metres later.
        Drop(Mine, mine == 1 ? 20 : 5);
        Advance(0.7s);
    }
    Advance(4s);
    EXPECT_EQ(InUse("ProximityMine"), 10);

    EnemyState& zombie = Dummy(16);
    Advance(1s);
    EXPECT_EQ(InUse("ProximityMine"), 9);
    EXPECT_EQ(Match().mineList.size(), 9u);
    // Half of what it took, which is nothing if it was still protected.
    EXPECT_LE(Lost(zombie), 100);
    EXPECT_EQ(OwnStats().damage, Lost(zombie) / 2);
}

TEST_F(Projectiles, ABlackHoleDragsZombiesIn) {
    EnemyState& zombie = SpawnZombie({.at = Downrange(13), .hp = kSturdy, .strength = 5});
    Drop(BlackHole, 10);
    Advance(1.1s);
    EXPECT_EQ(Lost(zombie), 5 * 100);
    EXPECT_LT(Distance(zombie.Position(), Downrange(10)), 2);
}

TEST_F(Projectiles, AZoneCreditsOnlyTheDamageThatAZombieTook) {
    EnemyState& zombie = Dummy(10, 0, kSturdy, /*fresh=*/true);
    Drop(BlackHole, 10);
    Advance(0.7s);
    EXPECT_TRUE(zombie.IsInvincible());
    ASSERT_TRUE(AdvanceUntil([&] { return Lost(zombie) >= 300; }, 3s));
    // Equal sums show that hits on the zombie while it was still protected earned nothing.
    EXPECT_EQ(OwnStats().damage, Lost(zombie));
}

TEST_F(Projectiles, APushBallStrikesEachZombieInItsWayOnce) {
    EnemyState &first = Dummy(8), &second = Dummy(14);
    Launch(PushBall, Downrange(2) + kUp, lane);
    Advance(2s);
    EXPECT_EQ(Lost(first), 100);
    EXPECT_EQ(Lost(second), 100);
}

TEST_F(Projectiles, ASawStopsAtAZombieCutsRedAndBacksAway) {
    EnemyState& zombie = Dummy(10);
    Launch(Saw, Downrange(2) + kUp, lane);
    Advance(0.1s);
    const SceneObject& saw = Flying("Saw").Object();
    ASSERT_TRUE(AdvanceUntil([&] { return saw.Find("VortexRed")->IsActive(); }, 2s));
    ASSERT_TRUE(AdvanceUntil([&] { return saw.Find("VortexBlue")->IsActive(); }, 2s));
    EXPECT_GE(Lost(zombie), 100);
    // Negative along the lane means on the thrower's side, so the saw has withdrawn by more than
    // 1.5 metres.
    EXPECT_LT(Dot(saw.Position() - zombie.Position(), lane), -1.5f);
}

TEST_F(Projectiles, MedicineHealsOnlyTheHurt) {
    PlayerState& hurt = SpawnSoldier({.at = Downrange(8), .kind = 2});
    // This soldier is unhurt and just as near, 2 metres away, so counting him as healed would
    // raise the credit above 5.
    SpawnSoldier({.at = Downrange(12), .kind = 2});
    hurt.hp = 40;
    Drop(MedicGrenade, 10);
    Advance(4s);
    EXPECT_GT(hurt.hp, 40);
    EXPECT_EQ(OwnStats().heal, 5);
}

TEST_F(Projectiles, ADarkSphereWeakensWithDistanceAndItsFuseDiesWithIt) {
    PlayerState& soldier = SpawnSoldier({.at = Downrange(14), .kind = 2});
    Drop(DarkSphere, 10).SetDarkSphereGrenadeMode(true);
    Advance(2.5s);
    Flying("DarkSphere").Object().SetActive(false);

    // The same copy again, hovering; the old fuse would burst it within half a second.
    Drop(DarkSphere, 10).SendDarkSphereDamage(40);
    Advance(1s);
    ASSERT_EQ(InUse("DarkSphere"), 1);

    const float distance = Distance(soldier.Position(), Downrange(10));
    Flying("DarkSphere").Object().Get<RigidBody>()->velocity = kDown * 10.0f;
    Advance(0.5s);
    // Damage falls by 2.5 per metre: at 4 metres, 40 becomes 30.
    EXPECT_NEAR(Lost(soldier), 40 - 2.5f * distance, 1);
}

TEST_F(Projectiles, ACarrierLetsGoOfACopyThatAnotherHasTaken) {
    const Ref<ObjectSync> first = Drop(Saw, 10);
    Advance(0.1s);
    SceneObject& saw = Flying("Saw").Object();
    saw.SetActive(false);
    // The freed copy goes straight to a new user, while the first carrier still exists.
    ASSERT_EQ(ShowPooled(ObjectPool::Named("Saw"), Downrange(20)), &saw);

    // This colour change is addressed to the old carrier and must not reach the copy, which stays
    // blue.
    first->RpcSyncSawColor(true);
    Advance(1.1s);
    EXPECT_FALSE(first);
    EXPECT_TRUE(saw.Find("VortexBlue")->IsActive());
}

}  // namespace

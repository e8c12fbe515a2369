/*
 * Plays short scenes in the bare yard of a hosted match and checks how zombies sense, chase, bite,
 * take hits, die and come back from the pool. Each test opens the yard first, spawns soldiers and
 * zombies at measured places, lets game time pass and then reads hit points, animator flags,
 * positions or agent speeds. Conditions beyond a single unit, such as a freeze or the advanced AI,
 * are set on shared objects like the match and the rules menu. Distances, speeds and waits are
 * matched to each other, so a change to one may call for new sums.
 */
#include "combat/melee.h"
#include "combat/object_pool.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "units/ragdoll_controller.h"
#include "units/ragdoll_part.h"
#include "units/units_test.h"

namespace {

using Zombies = UnitsTest;
using DamageType = EnemyState::DamageType;

TEST_F(Zombies, OneRunsAtTheNearestSoldierInSightAndBitesOnceASecond) {
    Open();
    // Two soldiers are nearer than the victim at 20 m, but the wall rules out the one at 7 m and
    // the roof flag the one at 5 m.
    Wall(At(-5, 0), {0.5f, 4, 6});
    const PlayerState& hidden = Dummy(At(-7, 0));
    PlayerState& onRoof = Dummy(At(5, 0));
    onRoof.roof = true;
    const PlayerState& victim = Dummy(At(0, 20));
    const EnemyState& zombie = SpawnZombie({.at = At(0, 0), .damage = 7, .speed = 9});
    Advance(0.5s);
    EXPECT_TRUE(zombie.animator->GetBool("zbRun"));
    EXPECT_NEAR(zombie.animator->GetFloat("moveSpeed"), 2, 0.1f);
    ASSERT_TRUE(AdvanceUntil([&] { return zombie.animator->GetBool("zbAttack"); }, 5s));
    Advance(0.4s);
    EXPECT_EQ(victim.hp, 100);
    // Three bites of 7 make 21, and 100 - 21 = 79. The check at 0.4 s shows that the first bite
    // lands some time after the attack begins.
    Advance(2.3s);
    EXPECT_EQ(victim.hp, 79);
    EXPECT_EQ(hidden.hp + onRoof.hp, 200);

    Match().freezing = true;
    Advance(3s);
    EXPECT_EQ(victim.hp, 79);
}

TEST_F(Zombies, AShieldStopsABiteButNotTheNightmareWhichHoldsUntilItIsStunned) {
    Open();
    const PlayerState& soldier = Dummy(At(0, 0), {.primary = "Shield"});
    EnemyState& common = SpawnZombie({.at = At(0, 4), .speed = 4});
    Advance(4s);
    EXPECT_TRUE(common.animator->GetBool("zbAttack"));
    EXPECT_EQ(soldier.hp, 100);
    // Removed before the nightmare comes, so that the next loss of hit points is the nightmare's
    // doing.
    common.RemoveUnit();

    EnemyState& nightmare = Zombie(Kind::Nightmare, {.at = At(0, 4), .damage = 20, .strength = 10});
    ASSERT_TRUE(AdvanceUntil([&] { return soldier.hp < 100; }, 4s));
    // The wait ends on the first frame with a loss, so this is the first hurt alone: 7 points from
    // a damage of 20.
    EXPECT_EQ(soldier.hp, 93);
    EXPECT_TRUE(soldier.isCatched && nightmare.catchingEffect->IsActive());
    EXPECT_NEAR(Distance(soldier.catchingEnemyPos1, soldier.catchingEnemyPos2), 0.88f, 0.01f);
    // The type matters: in the table of StrengthAndKindDecideWhatAHitDoes, a stun of 2 at strength
    // 10 stops an ordinary zombie as Stun but merely slows it as Default.
    nightmare.ZbUnderAttack(soldier.Position(), 0, 2, 1, DamageType::Stun);
    Advance(0.1s);
    EXPECT_FALSE(soldier.isCatched);
}

TEST_F(Zombies, OneAtTheEdgeOfADeckHoldsItsCatchOnTheDeckNotOverTheDrop) {
    Open();
    constexpr float kDeckHeight = 3, kDeckHalf = 5;
    Wall(At(0, 0), {2 * kDeckHalf, kDeckHeight, 2 * kDeckHalf}, Layer::kGround);
    // Open() added the yard's surface before the deck stood, so a new one takes its place now that
    // the deck is there.
    Scene::Find("/Yard")->Get<NavSurface>()->Remove();
    Advance(0.1s);
    Scene::Find("/Yard")->Add<NavSurface>(Layer::kWorld);
    // A soldier at the very edge, and a zombie that turns to him, and so out over the drop.
    const auto onDeck = [&](float x) { return At(x, 0) + kUp * kDeckHeight; };
    PlayerState& soldier = Dummy(onDeck(kDeckHalf - 0.15f));
    EnemyState& nightmare = Zombie(Kind::Nightmare, {.at = onDeck(kDeckHalf - 1)});
    // The soldier is 4.85 m from the middle, the zombie 4.5 m and the edge 5 m, so a zombie that
    // faces him looks straight out over the drop.
    nightmare.Object().SetPosition(onDeck(kDeckHalf - 0.5f));
    nightmare.Object().LookAt(soldier.Position());
    soldier.SetCatch(nightmare);
    Advance(0.1s);
    const Vector3 held = soldier.catchingEnemyPos2;
    // At() adds 300, so the edge lies at x = 305. The height check then tells the deck at 3 m from
    // the ground at 0.
    EXPECT_LT(held.x, onDeck(kDeckHalf).x) << "held over the drop";
    EXPECT_NEAR(held.y, kDeckHeight, 0.3f);
}

TEST_F(Zombies, AStunnedOneWearsItsMarkerWhereItIsSeen) {
    Open();
    for (const bool gameServer : {false, true}) {
        Store().gameServer = gameServer;
        EnemyState& zombie = SpawnZombie({.at = At(0, 4)});
        zombie.ZbUnderAttack(At(0, 9), 0, 2, 1, DamageType::Stun);
        Advance(0.2s);
        EXPECT_TRUE(zombie.animator->GetBool("zbAttacked"));
        EXPECT_EQ(zombie.stunEffect->ActiveSelf(), !gameServer) << "on a game server: " << gameServer;
        ASSERT_TRUE(AdvanceUntil([&] { return !zombie.animator->GetBool("zbAttacked"); }, 10s));
        Advance(0.1s);
        EXPECT_FALSE(zombie.stunEffect->ActiveSelf());
        zombie.RemoveUnit();
    }
}

TEST_F(Zombies, CorrosionReachesAllRoundButNotThroughWalls) {
    Open();
    // The sheltered soldier, at 2.5 m, is nearer than the one behind, at 2.8 m, so distance alone
    // cannot spare him. The third, at 4 m, is out of reach.
    Wall(At(1.5f, 0), {0.2f, 4, 2});
    const PlayerState &behind = Dummy(At(0, -2.8f)), &sheltered = Dummy(At(2.5f, 0)), &far = Dummy(At(-4, 0));
    // Stopped, so that these distances hold for the whole wait.
    Zombie(Kind::Corroded, {.at = At(0, 0), .damage = 5}).nav->isStopped = true;
    Advance(2.5s);
    EXPECT_EQ(behind.hp, 85);
    EXPECT_EQ(sheltered.hp + far.hp, 200);
}

TEST_F(Zombies, TheSpitterStandsToSpitEveryFiveSecondsAndItsSphereHurts) {
    Open();
    const PlayerState& soldier = Dummy(At(0, 0));
    Wall(At(0, -2), {10, 6, 1});
    const EnemyState& spitter = Zombie(Kind::Mucus, {.at = At(0, 30), .damage = 20});
    // The first spit starts the clock. The next must not show between 2.1 s and 4.8 s, and has to
    // come before 6.3 s.
    ASSERT_TRUE(AdvanceUntil([&] { return spitter.animator->GetBool("zbSpit"); }, 0.1s));
    const Vector3 stand = spitter.Position();
    Advance(2.1s);
    EXPECT_EQ(spitter.Position(), stand);
    EXPECT_FALSE(AdvanceUntil([&] { return spitter.animator->GetBool("zbSpit"); }, 2.7s));
    EXPECT_THAT(soldier.hp, testing::AllOf(testing::Ge(80), testing::Le(90)));
    // A jog of 4 m/s over about 2.6 s of the last wait gives 10.4 m.
    EXPECT_NEAR(Distance(spitter.Position(), stand), 4 * 2.6f, 1) << "a special zombie is never slower than a jog";
    EXPECT_TRUE(AdvanceUntil([&] { return spitter.animator->GetBool("zbSpit"); }, 1.5s));
}

TEST_F(Zombies, ANorthSoldierHitsBack) {
    Open();
    Dummy(At(0, 0), {.specificity = static_cast<std::uint8_t>(Class::North), .perkFactor = 2});
    const EnemyState& zombie = SpawnZombie({.at = At(0, 1.5f), .hp = 1000, .damage = 10});
    Advance(1.5s);
    // It has lost 600 points, and the next check wants it driven back by more than 2 m, from 1.5 m
    // to beyond 3.5 m.
    EXPECT_EQ(zombie.hp, 400);
    EXPECT_GT(zombie.Position().z, At(0, 3.5f).z);
}

TEST_F(Zombies, StrengthAndKindDecideWhatAHitDoes) {
    Open();
    // For the last row of the table: its near face is 2.5 m behind that zombie's start, and 40 m
    // aside, clear of the glides in the other rows.
    Wall(At(40, -3), {4, 4, 1});
    constexpr float kSwing = Melee::kNormalKnockback;
    // One hit and its expected outcome: metres moved away from the attacker, then seconds stopped
    // and seconds slowed. The x shifts the scene sideways in the yard.
    struct Case {
        const char* what;
        Kind kind;
        int strength;
        float push, stun;
        DamageType type;
        /// A glide of half a second covers 78% of its way.
        float moved, stoppedFor, slowedFor;
        float x = 0;
    };
    // "Half a push" shows the sum: strength 20 leaves 4 of a push of 8, and 78% of 4 m is 3.1 m,
    // while strength 40 leaves nothing. Other rows sit on either side of a limit, such as the same
    // swing at strength 8 and at 10.
    const Case cases[] = {
        {"no strength, no budget", Kind::Normal, 0, 0, 0.1f, DamageType::Default, 0, 4, 0},
        {"an ordinary stun only slows", Kind::Normal, 10, 0, 2, DamageType::Default, 0, 0, 1.5f},
        {"a hard stun", Kind::Normal, 10, 0, 2, DamageType::Stun, 0, 2, 0},
        {"over budget", Kind::Normal, 1, 0, 19, DamageType::Default, 0, 4, 0},
        {"the corroded have more", Kind::Corroded, 1, 0, 19, DamageType::Default, 0, 0, 6},
        {"half a push", Kind::Normal, 20, 8, 0, DamageType::Default, 3.1f, 0.5f, 0},
        {"full strength", Kind::Normal, 40, 8, 2, DamageType::Stun, 0, 0, 0},
        {"a crawler", Kind::Crawler, 10, 8, 1, DamageType::Stun, 0, 1, 0},
        {"a swing", Kind::Normal, 8, kSwing, 2, DamageType::Default, 2.4f, 1.6f, 1.6f},
        {"a swing at the strong", Kind::Normal, 10, kSwing, 2, DamageType::Default, 0, 0, 0},
        {"slammed into a wall", Kind::Normal, 20, 24, 0, DamageType::Default, 1.6f, 1.95f, 0, 40},
    };
    for (const Case& c : cases) {
        EnemyState& zombie = Zombie(c.kind, {.at = At(c.x, 0), .speed = 8, .strength = c.strength});
        zombie.ZbUnderAttack(At(c.x, 5), c.push, c.stun, 1, c.type);
        float stopped = 0, slowed = 0;
        // The frames must outlast the longest effect in the table, the 6 s for which the corroded
        // one is slowed.
        for (int frame = 0; frame < 300; ++frame) {
            StepFrame();
            // A frame with both flags set counts once, so a knockback that overlaps a stun is not
            // added twice.
            if (zombie.animator->GetBool("zbAttacked") || zombie.animator->GetBool("zbKnockback"))
                stopped += kTestFrame.count();
            // Slowed means exactly half of the spawn speed of 8, so another spawn speed needs
            // another number here.
            if (zombie.nav->speed == 4) slowed += kTestFrame.count();
        }
        // The hit comes from z = 5, so a push lowers the zombie's z and the difference is
        // positive.
        EXPECT_NEAR(At(0, 0).z - zombie.Position().z, c.moved, 0.2f) << c.what;
        EXPECT_NEAR(zombie.Position().y, 0, 0.01f) << c.what;
        EXPECT_NEAR(stopped, c.stoppedFor, 0.1f) << c.what;
        EXPECT_NEAR(slowed, c.slowedFor, 0.1f) << c.what;
        zombie.RemoveUnit();
    }
}

TEST_F(Zombies, BurningIsCreditedOnlyWhereItHurts) {
    Open();
    const std::uint32_t player = OwnHub().NetId();
    OwnHub().AICreatZbGroup({.targetPos = At(0, 0), .zombieHP = 300});
    ASSERT_TRUE(AdvanceUntil([] { return !Match().zombiePool.empty(); }, 1s));
    EnemyState& zombie = *Match().zombiePool[0];
    zombie.LightUp(player);
    Advance(1.5s);
    // After 1.5 s there is neither damage nor credit. By 2.5 s the fire has taken all 300 points,
    // and the kill counts for the player who lit it.
    EXPECT_EQ(zombie.hp, 300);
    EXPECT_EQ(Match().StatsOf(player)->kill, 0);
    Advance(1s);
    EXPECT_TRUE(zombie.isDead);
    EXPECT_EQ(Match().StatsOf(player)->kill, 1);
}

TEST_F(Zombies, TheDeadDoNotAttackAndABodyStartsItsNextLifeAfresh) {
    Open();
    PlayerState& soldier = Dummy(At(0, 0));
    OwnHub().AICreatZbGroup(
        {.targetPos = At(0, 1.5f), .zombieHP = 100, .zombieDamage = 10, .zombieSpeed = 9, .specificity = 4});
    ASSERT_TRUE(AdvanceUntil([] { return !Match().zombiePool.empty(); }, 1s));
    EnemyState& body = *Match().zombiePool[0];
    // Slowed and then killed within 1.5 m of the soldier: the death must keep it from biting, and
    // the slowing must not last into its next life.
    body.DownSpeed(30);
    body.RemoveUnit();
    ASSERT_TRUE(ReturnsToPool(body));
    EXPECT_EQ(soldier.hp, 100);

    // The pool has to hand out the same body, or the checks below would say nothing about
    // leftovers from its first life.
    ASSERT_EQ(&Zombie(Kind::Corroded, {.at = At(0, 10), .speed = 7}), &body);
    ASSERT_TRUE(AdvanceUntil([&] { return body.nav->speed == 0; }, 4s));
    soldier.RemoveUnit();
    // The dead soldier goes to the world's origin, 300 m from the yard's middle on both axes, so a
    // zombie still after him would leave its place.
    soldier.Object().SetPosition(kZero);
    const Vector3 stand = body.Position();
    Advance(8s);
    EXPECT_EQ(body.nav->speed, 7);
    EXPECT_FALSE(body.targetState);
    EXPECT_LT(Distance(body.Position(), stand), 1);
}

TEST_F(Zombies, EveryBodyCanBeHitInTheHeadFallsInOnePieceAndStandsUpAgain) {
    Open();
    for (const Kind kind : {Kind::Normal, Kind::Stealth, Kind::Mucus, Kind::Nightmare, Kind::Corroded, Kind::Crawler}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EnemyState& zombie = Zombie(kind, {.at = At(0, 0)});
        const auto chest = Physics::Linecast(At(0, 10) + kUp * 1.8f, zombie.raycast->Position(), Layer::kShootable);
        ASSERT_TRUE(chest) << "its aim point lies in the body";
        // The line comes from 9 m in front and ends at the head's own position, so no other
        // shootable collider may lie before the head's.
        const Vector3 head = zombie.Object().FindDescendant("HeadCollider")->Position();
        EXPECT_EQ(Physics::Linecast(head + kForward * 9.0f, head, Layer::kShootable)->collider->Object().tag,
                  Tag::kHeadCollider);

        // Remembered before the fall and compared once the body is pooled, since a joint left out
        // of place would carry over to the next zombie that uses it.
        const auto bones = zombie.ragdollController->GetAllRagdollPart();
        const Vector3 jointAt = bones.back()->Object().LocalPosition();
        zombie.RemoveUnit();
        zombie.GrenadeForceSync(At(0, 2));
        // By now the body has to lie low, in one piece and nearly still, yet not be pooled.
        Advance(4.5s);
        for (const auto& bone : bones) {
            EXPECT_THAT(bone->Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.9f))) << bone->Object().name;
            EXPECT_LT(Distance(bone->Position(), bones[0]->Position()), 1.6f) << bone->Object().name;
            EXPECT_LT(Length(bone->Object().Get<RigidBody>()->velocity), 0.8f) << bone->Object().name;
        }
        EXPECT_LT(bones[0]->Position().z, At(0, -0.5f).z) << "thrown away from the blast";
        ASSERT_TRUE(ReturnsToPool(zombie));
        EXPECT_TRUE(Approximately(bones.back()->Object().LocalPosition(), jointAt));
    }
}

TEST_F(Zombies, ARunnerGrowsFasterWithVictoriesAndFlanksOnlyUnderFire) {
    Open();
    RulesMenu::singleton->difficulty = 0.001f;
    RulesMenu::singleton->advancedZombieAI = true;
    WaveManager::waveManagerScript->wavesVictory = 7;
    Dummy(At(0, -10));
    // The 48 m to the soldier outlast the test: 1.6 s at 13.4 m/s and 2.5 s at 10.4 m/s come to
    // about 47 m.
    EnemyState& runner = SpawnZombie({.at = At(0, 38), .speed = 12, .strength = 10});
    EXPECT_FLOAT_EQ(runner.nav->speed, 10.4f);
    runner.ChangeRunSpeed(3);
    EXPECT_FLOAT_EQ(runner.nav->speed, 13.4f);
    Advance(1.6s);
    EXPECT_FLOAT_EQ(runner.nav->speed, 10.4f);
    EXPECT_NEAR(runner.Position().x, At(0, 0).x, 0.01f);

    // Until this slowing the runner has kept to its line within a centimetre, so a sidestep after
    // it is the answer to being hit.
    runner.DownSpeed(3);
    Advance(2.5s);
    EXPECT_GT(std::abs(runner.Position().x - At(0, 0).x), 0.1f);
}

TEST_F(Zombies, APlayersOrdersReplaceItsOwnWill) {
    Open();
    const PlayerState& soldier = Dummy(At(0, 0));
    EnemyState& zombie = SpawnZombie({.at = At(0, 55), .speed = 9});
    SceneObject& hub = Scene::Create("Hub");
    zombie.EnablePlayerControl(77, hub);
    // Stays on to the end, so the zombie must carry out its orders even during a freeze.
    Match().freezing = true;
    zombie.PlayerSetTargetPos(At(0, 10));
    Advance(8s);
    EXPECT_LT(Distance(zombie.Position(), At(0, 10)), 0.1f);

    zombie.PlayerAttackCommand();
    zombie.PlayerSetTargetPos(At(0, 30));
    ASSERT_TRUE(AdvanceUntil([&] { return soldier.hp < 100; }, 4s))
        << "a move order right after an attack order is dropped";
    // The same order counts now that the bite has been dealt.
    zombie.PlayerSetTargetPos(At(0, 30));
    Advance(4s);
    EXPECT_LT(Distance(zombie.Position(), At(0, 30)), 0.1f);

    // Control has to lapse by itself within 1.1 s once the hub is gone.
    hub.Destroy();
    Advance(1.1s);
    EXPECT_FALSE(zombie.controlledByPlayer);
}

TEST_F(Zombies, ATargetThatWasRecycledDuringAFreezeIsNotChased) {
    Open();
    PlayerState& soldier = Dummy(At(0, 0));
    const EnemyState& zombie = SpawnZombie({.at = At(0, 40), .speed = 4});
    ASSERT_TRUE(AdvanceUntil([&] { return zombie.targetState == &soldier; }, 1s));
    // The soldier dies and is pooled during the freeze. A pooled body is inactive but still
    // exists, so the zombie has to notice by itself that its target is gone.
    Match().freezing = true;
    soldier.RemoveUnit();
    ASSERT_TRUE(ReturnsToPool(soldier));
    Match().freezing = false;
    Advance(2s);
    EXPECT_FALSE(zombie.targetState);
}

TEST_F(Zombies, UnderTheAdvancedRuleASlowedSpitterBacksOffForAWhile) {
    Open();
    // Enough to outlive the spitting of both rounds.
    Dummy(At(0, 0)).hp = 100000;
    for (const bool advanced : {false, true}) {
        RulesMenu::singleton->advancedZombieAI = advanced;
        EnemyState& spitter = Zombie(Kind::Mucus, {.at = At(0, 30), .speed = 6});
        Advance(2.4s);
        const float before = spitter.Position().z;
        spitter.DownSpeed(1);
        Advance(1.9s);
        // Without the rule it comes more than 1 m closer in 1.9 s, and with the rule it does not.
        // Getting within 10 m afterwards shows that the retreat ends.
        EXPECT_EQ(spitter.Position().z > before - 1, advanced);
        EXPECT_TRUE(AdvanceUntil([&] { return Distance(spitter.Position(), At(0, 0)) < 10; }, 20s));
        spitter.RemoveUnit();
    }
}

TEST_F(Zombies, TheStealthyOneIsNotOnTheRadar) {
    Open();
    const auto blips = [] { return ObjectPool::Named("RadarUnits")->GetActivedObjectCount(); };
    Zombie(Kind::Stealth, {.at = At(0, 0)});
    EXPECT_EQ(blips(), 0);
    // Shows that the count does rise for another kind, which gives the 0 before it a meaning.
    Zombie(Kind::Crawler, {.at = At(5, 0)});
    EXPECT_EQ(blips(), 1);
}

}  // namespace

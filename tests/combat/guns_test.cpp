/*
 * Checks on the host how shots and blows turn into damage, statistics, ammunition and visible
 * effects. The soldier starts as a Normal, so that plain damage can be compared directly, and
 * tests change class, perk or gun as needed. Shots mostly go through `FireForClient`, which
 * refuses those that come too early, so the clock is advanced between them. Effects are judged by
 * how many objects of a pool are in use.
 */
#include "combat/guns.h"

#include "combat/attack_boost.h"
#include "combat/head_collider.h"
#include "combat/melee.h"
#include "combat/object_pool.h"
#include "director/rules/rules_menu.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "match/layers.h"
#include "support/firing_range.h"

namespace {

using Class = PlayerState::CharacterType;

class Shooting : public FiringRange {
protected:
    void SetUp() override {
        Open();
        soldier = GiveHostSoldier();
        soldier->characterType = Class::Normal;
    }

    Guns& Gun() const { return *soldier->gunScript; }
    Guns& Take(const std::string& key) const {
        soldier->ReplaceWeapon(key);
        StepFrame();
        return Gun();
    }
    /// One exact shot from close by, as a client's command would ask for it.
    void FireAt(Vector3 point, std::uint8_t roundType = 0) const {
        // The two points span 2 along the lane, from 1.5 before the target to 0.5 behind it, so an
        // obstacle must stand in that stretch to matter.
        Gun().FireForClient(
            {.cameraSimPos1 = point - lane * 1.5f, .cameraSimPos2 = point + lane * 0.5f, .roundType = roundType});
    }
    float DamageOfShotAt(EnemyState& zombie, Vector3 (*spot)(const EnemyState&)) const {
        // Waiting out the fire rate first keeps the shot from being refused as too early when
        // another came just before.
        Advance(Seconds(Gun().fireRate));
        const float before = zombie.hp;
        FireAt(spot(zombie));
        return before - zombie.hp;
    }
    static Vector3 Belly(const EnemyState& zombie) { return zombie.Position() + kUp * 1.05f; }
    static Vector3 Head(const EnemyState& zombie) {
        // The head collider follows the animation, so the pose is applied before its place in the
        // world is worked out.
        zombie.animator->Pose();
        const SceneObject& head = zombie.Object().GetInChildren<HeadCollider>()->Object();
        return head.PointToWorld(head.Get<Collider>()->center);
    }

    Ref<PlayerState> soldier;
};

TEST_F(Shooting, HeadHeroAndPerkMultiplyTheDamage) {
    EnemyState& zombie = Dummy(10);
    const float base = Gun().damage;
    EXPECT_FLOAT_EQ(DamageOfShotAt(zombie, Belly), base);
    EXPECT_FLOAT_EQ(DamageOfShotAt(zombie, Head), base * 3);

    soldier->characterType = Class::Elite;
    soldier->perkFactor = 10;
    soldier->heroItem.damage = 1.75f;
    // The perk and the hero's record multiply: 1.6 at perk 10 times 1.75 makes 2.8 times the base.
    EXPECT_NEAR(DamageOfShotAt(zombie, Belly), base * 1.6f * 1.75f, 0.05f);
    // The credit covers all three shots: 1 + 3 + 2.8 makes 6.8 times the base.
    EXPECT_NEAR(OwnStats().damage, Lost(zombie), 0.1f);
}

TEST_F(Shooting, AnAIsHeroRecordCountsOnlyWhereItsPerkDoes) {
    soldier->perkFactor = 5;
    soldier->heroItem = {.damage = 2, .downSpeed = 3};
    // Each row gives the factors for damage, knock-back and stun, first for a player and then for
    // an AI. At perk 5 an Elite has 1.3 for damage, and the hero's 2 makes it 2.6 for both; the
    // hero's 3 for stun counts for the player, while the AI stays at 1. For SWAT it is the stun
    // that both share: 1.4 times 3 is 4.2.
    const std::tuple<Class, Vector3, Vector3> cases[] = {{Class::Normal, {2, 1, 3}, {1, 1, 1}},
                                                         {Class::Elite, {2.6f, 1, 3}, {2.6f, 1, 1}},
                                                         {Class::Delta, {2, 1.5f, 3}, {1, 1.5f, 1}},
                                                         {Class::SWAT, {2, 1, 4.2f}, {1, 1, 4.2f}}};
    const auto factors = [](AttackBoost boost) { return Vector3(boost.damage, boost.knockBack, boost.stun); };
    for (const auto& [character, ofPlayer, ofAI] : cases) {
        soldier->characterType = character;
        EXPECT_TRUE(Approximately(factors(AttackBoost::Of(*soldier)), ofPlayer));
        EXPECT_TRUE(Approximately(factors(AttackBoost::OfAI(*soldier)), ofAI));
    }
}

TEST_F(Shooting, AKillIsCreditedWithTheHealthThatWasLeft) {
    EnemyState& zombie = Dummy(10, 0, 50);
    FireAt(Head(zombie));
    EXPECT_TRUE(zombie.isDead);
    // The head shot takes more than the zombie has, yet the credit stops at the 50 that were left.
    EXPECT_EQ(OwnStats().damage, 50);
    EXPECT_EQ(OwnStats().kill, 1);
    EXPECT_EQ(OwnStats().headShot, 1);
}

TEST_F(Shooting, AZombieStillProtectedEarnsNothingUntilItReallyDies) {
    EnemyState& zombie = Dummy(10, 0, 50, /*fresh=*/true);
    ASSERT_TRUE(zombie.IsInvincible());
    FireAt(Head(zombie));
    // Without this pause the second shot could be refused for coming early, and the zeros below
    // would say nothing about the protection.
    Advance(Seconds(Gun().fireRate));
    FireAt(Belly(zombie));
    soldier->meleeScript->Object().SetPosition(Belly(zombie));
    soldier->meleeScript->StartMelee();
    Advance(0.6s);
    // Asked again after the blow, because protection that ran out midway would make the checks
    // below meaningless.
    ASSERT_TRUE(zombie.IsInvincible());
    EXPECT_EQ(zombie.hp, 50);
    EXPECT_EQ(OwnStats().damage, 0);
    EXPECT_EQ(OwnStats().stun, 0);
    EXPECT_EQ(OwnStats().kill, 0);
    EXPECT_EQ(OwnStats().headShot, 0);
    EXPECT_EQ(OwnStats().money, 0);

    ASSERT_TRUE(AdvanceUntil([&] { return !zombie.IsInvincible(); }, 3s));
    FireAt(Head(zombie));
    EXPECT_TRUE(zombie.isDead);
    EXPECT_EQ(OwnStats().damage, 50);
    EXPECT_EQ(OwnStats().kill, 1);
    EXPECT_EQ(OwnStats().headShot, 1);
}

TEST_F(Shooting, AWallStopsTheShot) {
    EnemyState& zombie = Dummy(10);
    SceneObject& wall = Scene::Create("Wall");
    // One before the belly, and so inside the 1.5 from which `FireAt` starts its line.
    wall.SetPosition(Belly(zombie) - lane);
    wall.SetLayer(Layer::kSightBlocker);
    wall.tag = Tag::kEnvironment;
    wall.Add<BoxCollider>(Vector3(0.3f));
    EXPECT_EQ(DamageOfShotAt(zombie, Belly), 0);
    // The hole shows that the shot was fired and met the wall, and was not merely refused.
    EXPECT_EQ(InUse("BulletHole"), 1);
}

TEST_F(Shooting, AShotMayComeOnlySlightlyEarly) {
    const int full = Take("M9").ammo;  // 0.2 s between shots
    FireAt(Downrange(10));
    Advance(0.14s);
    FireAt(Downrange(10));
    EXPECT_EQ(Gun().ammo, full - 1);
    // That makes 0.16 s since the first shot, which is enough, while 0.14 s was not. It also shows
    // that a refused shot does not restart the interval, as just 0.02 s have passed since that
    // one.
    Advance(0.02s);
    FireAt(Downrange(10));
    EXPECT_EQ(Gun().ammo, full - 2);
}

TEST_F(Shooting, AReloadDrawsOnTheReserveUnlessTheRuleSparesIt) {
    soldier->characterType = Class::Ranger;
    soldier->perkFactor = 4;
    // Under rule 0 the 5 rounds left and the 10 in reserve make 15 and empty the reserve. Under
    // rule 2 the magazine fills up and the reserve keeps its 10.
    for (const auto& [rule, magazine, reserve] : {std::tuple{0, 15, 0}, {2, Gun().ammoDefault, 10}}) {
        RulesMenu::singleton->ammo = rule;
        Gun().ammo = 5;
        Gun().maxAmmo = 10;
        Gun().ClientPlayerReloadCheck();
        // A Ranger at perk 4 reloads in 0.8 of the time. The two checks lie 0.05 s before and 0.05
        // s after that moment.
        Advance(Seconds(Gun().reloadTime * 0.8f - 0.05f));
        EXPECT_TRUE(Gun().isReloading);
        Advance(0.1s);
        EXPECT_EQ(Gun().ammo, magazine);
        EXPECT_EQ(Gun().maxAmmo, reserve);
    }
}

TEST_F(Shooting, TheFlamerBurnsARoundASecond) {
    const int full = Take("Flamer").ammo;
    for (int shot = 0; shot < 30; ++shot) {
        FireAt(Downrange(10) + kUp);
        Advance(0.1s);
    }
    // Thirty shots 0.1 s apart last 3 s and cost 3 rounds, not 30.
    EXPECT_EQ(Gun().ammo, full - 3);
}

TEST_F(Shooting, SomeGunsTradeInTheirHoldersHealth) {
    EnemyState& zombie = Dummy(10);
    // A single bullet keeps the sum plain: at 60 health it does 300, five times the holder's
    // health.
    Take("DOOM").bullets = 1;
    soldier->hp = 60;
    EXPECT_EQ(DamageOfShotAt(zombie, Belly), 300);

    Take("VPR");
    const float before = soldier->hp;
    FireAt(Belly(zombie));
    // This gun works the other way round: its hit gives the holder 2 health.
    EXPECT_EQ(soldier->hp, before + 2);
}

TEST_F(Shooting, LightningJumpsToTwoMoreZombiesWithinReach) {
    const Ref<EnemyState> zombies[] = {Dummy(8), Dummy(12), Dummy(16), Dummy(20)};
    const float damage = Take("TeslaGun").damage;
    FireAt(Belly(*zombies[0]));
    Advance(0.1s);
    // The zombie that was shot and the two next in line lose the full damage; the fourth is one
    // too many.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Lost(*zombies[i]), i < 3 ? damage : 0) << i;
}

TEST_F(Shooting, AGunForgetsItsLastHolder) {
    Guns& gun = Take("M249");
    gun.ammo = 0;
    // Firing with an empty magazine starts a reload, which gives the gun a state that must not
    // outlive its holder.
    gun.FireForClient({});
    ASSERT_TRUE(gun.isReloading);
    Take("M9");

    // Taking the weapon again yields the same object, so its ammunition and reload have to be
    // reset on the way.
    ASSERT_EQ(&Take("M249"), &gun);
    EXPECT_EQ(gun.ammo, gun.ammoDefault);
    EXPECT_FALSE(gun.isReloading);
}

TEST_F(Shooting, AnUnknownRoundTypeGetsThePlainTrail) {
    const Vector3 target = Belly(Dummy(20));
    // Type 2 has a trail of its own; 6 and 255, the largest value that the byte can hold, fall
    // back to the plain one.
    for (const auto& [roundType, pool] : {std::pair{2, "TracerGreen"}, {6, "BulletTrail"}, {255, "BulletTrail"}}) {
        // Gives the previous trail time to return to its pool, so that the count of 1 belongs to
        // the new shot.
        Advance(1s);
        FireAt(target, static_cast<std::uint8_t>(roundType));
        EXPECT_EQ(InUse(pool), 1) << roundType;
    }
}

// The player may change the level while the gun lives.
TEST_F(Shooting, TheMuzzleFlashIsThatOfTheGraphicsLevelOfTheMoment) {
    const Vector3 target = Belly(Dummy(20));
    // One level on either side of the threshold, which lies at 2.
    for (const int level : {1, 3}) {
        Store().graphicsLevel = level;
        Advance(1s);
        FireAt(target, 1);
        EXPECT_EQ(InUse(level >= 2 ? "GunFire" : "GunFireLow"), 1) << level;
    }
}

TEST_F(Shooting, AGameServerShowsNothingOfAShotThatStillHurts) {
    EnemyState& zombie = Dummy(20);
    Store().gameServer = true;
    const float before = zombie.hp;
    FireAt(Belly(zombie), 1);
    EXPECT_LT(zombie.hp, before);
    // Covers muzzle flash, tracer and blood alike. The damage above proves that the shot did take
    // place.
    for (const char* pool : {"GunFire", "GunFireLow", "TracerYellow", "BloodSplash", "BloodSplashHX"})
        EXPECT_EQ(InUse(pool), 0) << pool;
}

TEST_F(Shooting, AGunThatChangesHandsCeasesFire) {
    Gun().SetGunState(false);
    Gun().TurnToAIControl();
    // One call keeps the gun firing while time advances, until control changes hands.
    Gun().AIFire(Downrange(1) + kUp, Downrange(10) + kUp);
    Advance(0.5s);
    Gun().TurnToPlayerControl();
    const int left = Gun().ammo;
    // Makes sure that the AI was really firing, as otherwise an unchanged count below would prove
    // nothing.
    ASSERT_LT(left, Gun().ammoDefault);
    Advance(0.5s);
    EXPECT_EQ(Gun().ammo, left);
}

TEST_F(Shooting, ASwingStrikesEachZombieOnceAndHardWithAShield) {
    EnemyState& zombie = Dummy(10);
    const auto swing = [&] {
        const float before = zombie.hp;
        soldier->meleeScript->Object().SetPosition(Belly(zombie));
        soldier->meleeScript->StartMelee();
        // Long enough for the whole swing. The blade may touch the zombie in many frames of it,
        // yet the loss of 10 is that of a single blow.
        Advance(0.6s);
        return before - zombie.hp;
    };
    EXPECT_EQ(swing(), 10);
    EXPECT_NEAR(OwnStats().stun, 3.7165f, 1e-3);

    Take("Shield");
    // The same class and perk that raise a shot's damage by 1.6 in the first test.
    soldier->characterType = Class::Elite;
    soldier->perkFactor = 10;
    EXPECT_NEAR(swing(), 1600, 0.1f);
}

}  // namespace

/*
 * Checks the rules for soldiers on a single host: damage, healing, ammunition, weapons, reuse of
 * bodies and the AI's conduct. Each test calls Open first, spawns its units and then steps game
 * time until an effect is due. Bodies come from pools, so a reference stays usable after a death,
 * and traces of an earlier life have to be cleared before the next.
 */
#include "combat/object_pool.h"
#include "units/units_test.h"

namespace {

using Soldier = UnitsTest;

constexpr std::uint8_t Skin(PlayerState::CharacterType type) { return static_cast<std::uint8_t>(type); }

TEST_F(Soldier, EachProtectionTakesItsShareOffAHit) {
    Open();
    struct Case {
        const char* what;
        SoldierLoadout loadout;
        bool held, advert;
        float damage, cost;
    };
    // Costs are whole numbers: 0.3 costs 1 and 1.01 costs 2. A hero item of 0.5 halves 40 to 20,
    // and a resistance of 3, far above full protection, still costs 1 instead of healing. A shield
    // in the second slot takes nothing off.
    const Case cases[] = {
        {"a scratch", {}, false, false, 0.3f, 1},
        {"rounded up", {}, false, false, 1.01f, 2},
        {"resistant, held, shielded", {.primary = "Shield", .resistance = 0.5f}, true, false, 100, 18},
        {"and the advert's bonus", {.primary = "Shield", .resistance = 0.5f}, true, true, 100, 2},
        {"a holstered shield", {.secondary = "Shield"}, false, false, 10, 10},
        {"a hero", {.heroItem = {.resistance = 0.5f}}, false, false, 40, 20},
        {"beyond all harm", {.resistance = 3}, false, false, 40, 1},
    };
    for (const Case& c : cases) {
        PlayerState& soldier = Dummy(At(0, 0), c.loadout);
        soldier.isCatched = c.held;
        Match().AdsResistance = c.advert;
        soldier.Damaged(c.damage);
        EXPECT_EQ(100 - soldier.hp, c.cost) << c.what;
        // No share is taken off a forced kill, so even the soldier with a resistance of 3 must die
        // of it.
        soldier.Damaged(kForcedKill);
        EXPECT_TRUE(soldier.isDead) << c.what;
        Match().ResetDeadPlayer();
    }
}

TEST_F(Soldier, OnlyTheForcedKillPassesSpawnProtectionAndThePauseBetweenWaves) {
    Open();
    PlayerState& veteran = Dummy(At(0, 0));
    // This soldier was spawned through the hub 0.9 s before it is hit and is still under spawn
    // protection. The veteran is a Dummy, which can be hurt at once, so it is hit only after the
    // wave has been stopped.
    const UnitSync& record = OwnHub().SpawnSoldier({.primary = "UMP45", .secondary = "M870"}, At(5, 0), "Host");
    Advance(0.9s);
    record.playerState->Damaged(50);
    WaveManager::waveManagerScript->waveStarted = false;
    veteran.Damaged(50);
    // Both started with 100, so a sum of 200 means that neither hit counted.
    EXPECT_EQ(record.playerState->hp + veteran.hp, 200);

    Match().RemoveAllUnits();
    EXPECT_THAT(Match().soldierPool, testing::IsEmpty());
    EXPECT_EQ(veteran.Position(), kZero);
}

TEST_F(Soldier, ABodyKeepsNothingOfAShortLife) {
    Open();
    const Ref<UnitSync> record = OwnHub().SpawnSoldier(
        {.primary = "Shield", .secondary = "AKM", .specificity = Skin(Class::Mercenary), .perkFactor = 10}, At(0, 0),
        "Host");
    Advance(0.2s);
    // The network record is gone soon after the death, but the pooled body outlives it, so the
    // test holds the body by a reference of its own.
    PlayerState& body = *record->playerState;
    // These calls leave marks on the body that a careless reuse would carry over; the checks after
    // the respawn look for them.
    body.roof = true;
    body.StartMelee();
    body.SpeedDown();
    body.Damaged(kForcedKill);
    Advance(1.2s);
    EXPECT_FALSE(record);
    EXPECT_LE(body.hp, 0) << "the perk must not revive it";
    EXPECT_EQ(ObjectPool::Named("AKM")->GetActivedObjectCount() + ObjectPool::Named("Shield")->GetActivedObjectCount(),
              0);
    ASSERT_TRUE(ReturnsToPool(body));

    // The body must be the same one, or the checks below would pass on a body that was never
    // marked.
    ASSERT_EQ(&SpawnSoldier({.at = At(0, 0), .kind = Skin(Class::Mercenary)}), &body);
    EXPECT_TRUE(body.aiControlled && !body.roof && body.Object().tag == Tag::kAI);
    EXPECT_EQ(body.currentGunType, "Normal");
    EXPECT_EQ(body.speedCurrent, 4.5f);
    EXPECT_EQ(body.hp, 120);
    EXPECT_EQ(Match().currentAISoldierAmount, 1);
}

TEST_F(Soldier, ClassesRegenerateAtTheirRates) {
    Open();
    WaveManager::waveManagerScript->wavesCurrent = 7;
    const std::pair<Class, float> perSecond[] = {
        {Class::Mercenary, 0.8f}, {Class::North, 0.2f}, {Class::Ranger, 0}, {Class::Elite, 0}, {Class::Normal, 0.5f}};
    for (const auto& [type, rate] : perSecond) {
        PlayerState& soldier = SpawnSoldier({.at = At(0, 0), .kind = Skin(type)});
        soldier.hp = 10;
        // The half second beyond 20 leaves room for the last payment. A Mercenary should gain 0.8
        // * 20 = 16, so 15 to 16 passes; a Normal should gain 10, and with its own doses 9 to 30
        // passes.
        Advance(20.5s);
        // A medic may also have given itself a few doses.
        EXPECT_THAT(soldier.hp - 10, testing::AllOf(testing::Ge(rate * 20 - 1),
                                                    testing::Le(rate * 20 + (type == Class::Normal ? 20 : 0))))
            << int(type);
        soldier.RemoveUnit();
    }
}

TEST_F(Soldier, StoredHealingIsPaidOutSlowlyAndLostAtFullHealth) {
    Open();
    PlayerState& soldier = PlayersSoldier(At(0, 0));
    soldier.hp = 20;
    // The doses are not added at once: 10 points arrive in the first 2 s, and the total stops at
    // 50, which takes the health from 20 to 70.
    for (int dose = 0; dose < 15; ++dose) soldier.Heal();
    Advance(2s);
    EXPECT_EQ(soldier.hp, 30);
    Advance(30s);
    EXPECT_EQ(soldier.hp, 70);

    soldier.Heal();
    // This fills the health from 70 to 100 while a dose is still stored. The dose must lapse
    // there, or it would raise the 90 left by the later hit.
    soldier.HealImmediately(99);
    Advance(1s);
    soldier.Damaged(10);
    Advance(3s);
    EXPECT_EQ(soldier.hp, 90);
}

TEST_F(Soldier, RulesResistanceHeroAndPerkFillTheReserves) {
    Open();
    struct Case {
        int rule;
        SoldierLoadout loadout;
        float reserves;
    };
    // The last figure is the factor on a gun's default reserve. Under the normal rule the two
    // bonuses of 0.5 add up to 1 + 0.5 + 0.5 = 2, and a Ranger's perk of 10 gives 1.5.
    const Case cases[] = {
        {Rules::kNoReserve, {}, 0},
        {Rules::kDoubleReserve, {}, 2},
        {Rules::kNormalAmmo, {.resistance = 0.5f, .heroItem = {.ammo = 0.5f}}, 2},
        {Rules::kNormalAmmo, {.specificity = Skin(Class::Ranger), .perkFactor = 10}, 1.5f},
    };
    for (const Case& c : cases) {
        RulesMenu::singleton->ammo = c.rule;
        const PlayerState& soldier = PlayersSoldier(At(0, 0), c.loadout);
        for (const auto& gun : {soldier.WeaponIn(0), soldier.WeaponIn(1)})
            EXPECT_EQ(gun->maxAmmo, TruncateToInt(c.reserves * gun->GetMaxAmmoDefault()));
    }
}

TEST_F(Soldier, AKeyThatIsNoWeaponsGivesTheFallbackOrIsIgnored) {
    Open();
    PlayerState& soldier = PlayersSoldier(At(0, 0), {.primary = "Soldiers", .secondary = "../Player"});
    // Neither a key that is no weapon nor a slot number beyond the two that exist may change what
    // the soldier holds, whereas the bad keys in the loadout are replaced by the UMP45.
    soldier.ReplaceWeapon("Grenade");
    soldier.unitSyncScript->RpcSyncCurrentSelectGun(7);
    EXPECT_EQ(soldier.currentGun, 0);
    for (const auto& gun : {soldier.WeaponIn(0), soldier.WeaponIn(1)}) EXPECT_EQ(gun->Object().name, "UMP45");
}

TEST_F(Soldier, AReturningPlayerGetsItsRoundsBackAndIsBlackListedOnlyForAnotherLoadout) {
    Open();
    const std::uint32_t player = OwnHub().NetId();
    OwnHub().SpawnSoldier({.primary = "UMP45", .secondary = "M870"}, At(0, 0), "Host");
    // The soldier is removed after 0.1 s, before its second weapon is out, so nothing useful can
    // have been remembered for that slot.
    Advance(0.1s);
    Match().RemoveAllUnits();

    PlayerState& second = PlayersSoldier(At(0, 0));
    EXPECT_EQ(second.WeaponIn(1)->maxAmmo, second.WeaponIn(1)->GetMaxAmmoDefault())
        << "after dying before the second weapon";
    second.gunScript->ammo = 12;
    second.gunScript->maxAmmo = 30;
    // Swapping a weapon during a life must neither overwrite the remembered 12 and 30 rounds nor
    // make the next spawn with the usual loadout count as a change.
    second.ReplaceWeapon("AKM");
    EXPECT_EQ(*second.unitSyncScript->selectedGun, "AKM");
    second.RemoveUnit();

    PlayerState& third = PlayersSoldier(At(0, 0));
    EXPECT_EQ(std::pair(third.gunScript->ammo, third.gunScript->maxAmmo), std::pair(12, 30));
    EXPECT_FALSE(Match().BlackListCheck(player));
    third.RemoveUnit();

    // Coming back with another primary is what puts the player on the black list, and within 1.1 s
    // the soldier is dead as well.
    const PlayerState& cheat = PlayersSoldier(At(0, 0), {.primary = "AKM"});
    Advance(1.1s);
    EXPECT_TRUE(Match().BlackListCheck(player) && cheat.isDead);
}

TEST_F(Soldier, TheAIShootsOnlyWhatItSeesAndReloadsInPeace) {
    Open();
    // The wall at z = 4 hides the zombie at z = 6, and the one 37 away is too far, so the magazine
    // must still be full after 2 s.
    Wall(At(0, 4), {4, 4, 0.5f});
    const PlayerState& soldier = SpawnSoldier({.at = At(0, 0)});
    const EnemyState& hidden = SpawnZombie({.at = At(0, 6)});
    const EnemyState& distant = SpawnZombie({.at = At(0, -37)});
    Advance(2s);
    EXPECT_EQ(soldier.gunScript->ammo, soldier.gunScript->ammoDefault);

    const EnemyState& exposed = SpawnZombie({.at = At(-15, 0), .hp = 300});
    ASSERT_TRUE(AdvanceUntil([&] { return exposed.isDead; }, 10s));
    // Both started with 100, so 200 shows that the shots went to the exposed zombie alone.
    EXPECT_EQ(hidden.hp + distant.hp, 200);
    EXPECT_TRUE(AdvanceUntil([&] { return soldier.gunScript->ammo == soldier.gunScript->ammoDefault; }, 10s));
}

TEST_F(Soldier, TheAIBacksAwayFromAZombieAndReturnsToItsPost) {
    Open();
    const PlayerState& soldier = SpawnSoldier({.at = At(0, 0)});
    // The zombie has too much health to be shot down, so the soldier has to give ground. The
    // untouched 100 points below show that it is not caught.
    EnemyState& zombie = SpawnZombie({.at = At(0, 14), .hp = 1000000, .speed = 3, .strength = 40});
    ASSERT_TRUE(AdvanceUntil([&] { return soldier.Position().z < At(0, -10).z; }, 15s));
    EXPECT_TRUE(AdvanceUntil([&] { return soldier.animator->GetBool("walkBack"); }, 3s));
    EXPECT_EQ(soldier.hp, 100);
    zombie.RemoveUnit();
    // The return counts within 2.2 of the post, for the soldier need not stop on the exact spot.
    EXPECT_TRUE(AdvanceUntil([&] { return Distance(soldier.Position(), At(0, 0)) < 2.2f; }, 15s));
}

TEST_F(Soldier, OneThatIsLostIsExecuted) {
    Open();
    const PlayerState& soldier = SpawnSoldier({.at = At(0, 0)});
    const EnemyState& zombie = SpawnZombie({.at = At(50, 0)});
    // Both are moved 200 away from the middle, in opposite directions, so that they die of being
    // lost and not of each other.
    soldier.Object().SetPosition(At(0, 200));
    zombie.Object().SetPosition(At(0, -200));
    EXPECT_TRUE(AdvanceUntil([&] { return soldier.isDead && zombie.isDead; }, 6s));
    EXPECT_TRUE(Logged("A human has been executed by system!") && Logged("A zombie has been executed by system!"));
}

TEST_F(Soldier, AMedicNowAndThenHealsThoseNearby) {
    Open();
    WaveManager::waveManagerScript->wavesCurrent = 7;
    SpawnSoldier({.at = At(0, 0), .kind = Skin(Class::Normal)});
    // Elite soldiers do not regenerate, so a gain can come only from the medic. At distances of 8
    // and 10 the two stand on either side of its reach.
    PlayerState& near = SpawnSoldier({.at = At(8, 0), .kind = Skin(Class::Elite)});
    PlayerState& far = SpawnSoldier({.at = At(-10, 0), .kind = Skin(Class::Elite)});
    near.hp = far.hp = 10;
    // The medic heals at irregular times, hence the generous limit; a gain of 5 is enough.
    EXPECT_TRUE(AdvanceUntil([&] { return near.hp >= 15; }, 300s));
    EXPECT_EQ(far.hp, 10);
}

}  // namespace

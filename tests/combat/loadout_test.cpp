/*
 * Plays through the choice of weapons on a hosted match and holds the menu's budget against the
 * host's own weight check. The fixture hosts and waits until the menu is open, then tests click
 * widgets or call the menu and read back its texts and remaining weight. Menu and host share one
 * process here, so both sides can be inspected after a click. The later tests host for themselves,
 * with a joined client, to cover extreme wave counts and hero spawns.
 */
#include "combat/hero_library.h"
#include "combat/weapons_manager.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "player/control/player_control.h"
#include "player/weapon_allocate_menu.h"
#include "support/firing_range.h"

namespace {

class Loadout : public HostedMatch {
protected:
    void SetUp() override {
        Host({.quiet = true});
        ASSERT_TRUE(AdvanceUntil([] { return Menu().IsMenuOpened(); }, 10s));
        Advance(0.1s);
    }

    static WeaponAllocateMenu& Menu() { return *WeaponAllocateMenu::singleton; }
    static void Click(std::string_view button) {
        InputFeed::Click(Menu().menu->FindDescendant(button)->Get<Widget>()->ScreenRect().Center());
        Advance(0.1s);
    }
    // Empties the black list before asking, so the answer reflects the present choice and not an
    // earlier objection.
    static bool HostObjects() {
        const auto& weapons = WeaponsManager::weaponsManagerScript->weapons;
        Match().blackList.clear();
        OwnHub().WeightHackCheck(weapons[Menu().primaryIndex]->name, weapons[Menu().secondaryIndex]->name,
                                 Menu().resistanceFactor * NetworkPlayerCtrl::kResistanceStep, Menu().perkFactor);
        return !Match().blackList.empty();
    }
};

TEST_F(Loadout, ClicksSpendAndRefundTheBudget) {
    // The two points are net spending: AKM takes them to 0, and the change to M870 gives one back.
    Menu().weight = 2;
    Menu().WeightCheck();
    Click("Scar");
    EXPECT_EQ(Menu().primaryText->text, "M4A1") << "too heavy";
    Click("AKM");
    EXPECT_EQ(Menu().weightText->text, "0");
    Click("M870");
    EXPECT_EQ(Menu().weightText->text, "1");
    EXPECT_EQ(Menu().damageText->text, "78x8");
    EXPECT_EQ(Menu().knockbackText->text, "2m(8%)");

    Click("ResistanceTab");
    Click("More");
    Click("More");
    EXPECT_EQ(Menu().resistanceText->text, "5%");

    Click("Apply");
    EXPECT_TRUE(PlayerControl::singleton->weaponAllocated);
    EXPECT_EQ(Store().cursorMenus, 0);
}

TEST_F(Loadout, TheHostAcceptsWhateverTheButtonsAllowAndNothingHeavier) {
    // Inactive buttons are included and clicked directly, so choices on hidden tabs are drawn as
    // well.
    const auto buttons = Menu().menu->GetAllInChildren<Button>(Inactive::Include);
    for (int wave = 0; wave < 12; ++wave) {
        for (int click = 0; click < 300; ++click) {
            Button& button = *buttons[Random::Range(0, static_cast<int>(buttons.size()))];
            // Apply would finish the allocation, so it is left out of the random clicks.
            if (button.Object().name != "Apply") button.Click();
            StepFrame();
            ASSERT_GE(Menu().weight, 0);
            ASSERT_FALSE(HostObjects());
        }
        ++WaveManager::waveManagerScript->wavesCurrent;
        Menu().AddWeight();
        Menu().WeightCheck();
    }
    // Costs one point more than is left: with 3 remaining, perkFactor rises by 4.
    Menu().perkFactor += Menu().weight + 1;
    EXPECT_TRUE(HostObjects());
}

TEST_F(Loadout, AShortOrWildListFromTheHostDoesNoHarm) {
    Match().ReciveWeaponStatsFromServer({{.damage = 7, .weight = std::numeric_limits<int>::min()}});
    // The new list does not touch the shown text until a weapon is chosen again.
    EXPECT_EQ(Menu().damageText->text, "62");
    const int budget = Menu().weight;
    Menu().ChangeWeapon(0);
    EXPECT_EQ(Menu().damageText->text, "7");
    // The extreme weight must not reach the budget, which gains a single point.
    EXPECT_EQ(Menu().weight, budget + 1);
}

using WildCounts = HostedMatch;

TEST_F(WildCounts, FromTheHostGiveALargeBudgetRatherThanAnOverflow) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    Client(0).Run([] {
        WaveManager& waves = *WaveManager::waveManagerScript;
        waves.WaveComplete(WaveManager::kVictory);
        waves.wavesCurrent = waves.wavesVictory = std::numeric_limits<int>::max();
        waves.WaveStart(waves.wavesCurrent);
        // The smaller of the two is positive only if neither count wrapped round to a negative
        // number.
        EXPECT_GT(std::min(waves.wavesCurrent, waves.wavesVictory), 0);
    });
    // Doubling 1 << 30 already exceeds the largest int, so unguarded arithmetic on this count
    // would overflow.
    WaveManager::waveManagerScript->wavesCurrent = 1 << 30;
    Advance(5.5s);
    EXPECT_GT(Client(0).Run([] { return WeaponAllocateMenu::singleton->weight; }), 100);
}

using Heroes = HostedMatch;

TEST_F(Heroes, EachIsSpawnedWithItsWeaponsAndNoneIsBlackListed) {
    Host({.clients = 1, .quiet = true});
    NetworkPlayerCtrl& hub = Join(0);
    for (const HeroItem& hero : HeroLibrary::Heroes()) {
        SCOPED_TRACE(hero.desIndex);
        Match().ResetDeadPlayer();
        // With one hero in the list, the soldier can be matched against exactly that hero.
        Match().heroItems = {hero};
        hub.isHero = true;
        PlayerState& soldier = GiveSoldier(0);
        EXPECT_EQ(soldier.selectGunTemp, hero.primaryWeapon);
        EXPECT_EQ(soldier.secondaryTemp, hero.secondaryWeapon);
        EXPECT_EQ(soldier.heroItem, hero);
        EXPECT_FALSE(Match().BlackListCheck(hub.NetId()));
        soldier.RemoveUnit();
        Advance(25s, 0.1s);  // The host grants a soldier only so often.
    }
}

}  // namespace

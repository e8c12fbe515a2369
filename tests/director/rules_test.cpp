/*
 * Checks how picks in the rules menu become the rules of a round. A pick changes the edited rules,
 * while the live ones keep their values until the next round takes the edits over, so tests read
 * one or the other depending on which side they are about. Covered are the presets on different
 * maps, edits to a single zombie type, the text of options and the growth of difficulty over a
 * series of victories.
 */
#include "content/maps/map_plan.h"
#include "director/director_test.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/line.h"

using testing::ElementsAre;

namespace {

using RulesTest = DirectorTest;
using Preset = Rules::Preset;

// An index outside its list is an error, on which the test fails.
TEST_F(RulesTest, EveryPresetAtEveryDifficultyFitsItsOptionsAndItsRoom) {
    // Village has its own Infection preset and more heroes in Evacuation.
    for (const char* map : {"Village", "Isolated"}) {
        Host({.map = map, .mode = Preset::Sandbox});
        for (const bool solo : {false, true}) {
            for (int difficulty = 0; difficulty <= 2; ++difficulty) {
                for (int mode = 0; mode < 5; ++mode) {
                    SCOPED_TRACE(fmt::format("{}, solo {}, difficulty {}, mode {}", map, solo, difficulty, mode));
                    Store().soloMode = solo;
                    Store().gameDifficulty = difficulty;
                    // The solo flag and the difficulty are stored before the pick, since the
                    // preset is worked out from them when it is applied.
                    Pick(presetDD, mode);
                    const Rules& rules = LiveRules().edited;
                    ASSERT_EQ(LiveRules().preset, static_cast<Preset>(mode));
                    // Sandbox is checked for being selected but is exempt from the limits below.
                    if (mode == static_cast<int>(Preset::Sandbox)) continue;
                    EXPECT_LE(rules.maxUnitsAmount, 30);
                    EXPECT_GE(rules.zbHp.back(), 50);
                    // Solo means exactly one soldier. Otherwise both the total and the amount per
                    // wave must allow ten, so the smaller of the two is tested.
                    EXPECT_TRUE(solo ? rules.huTotalAmount == 1
                                     : std::min(rules.huTotalAmount, rules.huAmountPerWave) >= 10);
                }
            }
        }
    }
}

TEST_F(RulesTest, FirstModeAppliesThoughItsControlShowsItAlready) {
    Host({.mode = Preset::CheckPoint, .difficulty = 7});
    // Reads the live rules and not the edited ones, as the preset must already hold in the first
    // round.
    const Rules& rules = LiveRules();
    EXPECT_THAT(rules.victoryTrigger, ElementsAre(Rules::VictoryT::HuCaptured));
    EXPECT_EQ(rules.heroAmount, 1);
    EXPECT_FALSE(rules.freeSpawnUnit);
    EXPECT_THAT(rules.zbSpecificity, ElementsAre(3, 2, 5, 4, 0));
    EXPECT_THAT(rules.huWeapon, ElementsAre(9, 14, 6, 3, 0));
    EXPECT_FLOAT_EQ(rules.huResistance[2], 0.5f);
}

TEST_F(RulesTest, SomeMapsChangeTheirPresets) {
    Host({.map = "Village", .mode = Preset::Infection, .difficulty = 2});
    EXPECT_EQ(Picked(timeDD), 1);
    EXPECT_EQ(Picked(zbTotalAmountDD), 4);
    Pick(presetDD, static_cast<int>(Preset::Evacuation));
    EXPECT_EQ(LiveRules().edited.heroAmount, 3);
    // Follows the map's plan: 4 if it has four gate places, 3 otherwise.
    EXPECT_EQ(LiveRules().edited.weaponSpawn, content::LoadMapPlan("Village").gatePlaces.size() == 4 ? 4 : 3);
}

TEST_F(RulesTest, EditsReachOnlyTheShownTypeAndOnlyTheNextRound) {
    Host({.mode = Preset::Sandbox});
    const auto before = LiveRules().zbHp;
    // This control chooses which type the health control edits. Going back to type 0 must show
    // that type's own choice again, not the one just made for type 2.
    Pick(zbTypeDD, 2);
    Pick(zbHpDD, 3);
    const int health = std::stoi(LiveRules().controls[zbHpDD]->SelectedText());
    Pick(zbTypeDD, 0);
    EXPECT_EQ(Picked(zbHpDD), 0);
    Pick(ammoDD, Rules::kDoubleReserve);
    Advance(2s);
    EXPECT_EQ(LiveRules().zbHp, before);
    EXPECT_EQ(LiveRules().ammo, Rules::kNormalAmmo);

    // Ending with a rules reset starts the next wave without a restart by hand. Of the five
    // healths just the third may then differ from before.
    EndWave(WaveManager::kRulesReset);
    ASSERT_TRUE(AdvanceUntil([] { return Waves().waveStarted; }, 6s));
    EXPECT_THAT(LiveRules().zbHp, ElementsAre(before[0], before[1], health, before[3], before[4]));
    EXPECT_EQ(LiveRules().ammo, Rules::kDoubleReserve);
}

TEST_F(RulesTest, AnEndlessTotalReadsNoLimitAndStillCountsAsItsNumber) {
    Host({.mode = Preset::Sandbox});
    const auto caption = [](RuleControl control) {
        Dropdown& shown = *LiveRules().controls[control];
        // The caption is rewritten here, so that it shows the current choice when it is read.
        shown.Refresh();
        return shown.caption->text;
    };
    for (const RuleControl total : {zbTotalAmountDD, huTotalAmountDD}) {
        EXPECT_EQ(caption(total), TextOf(Line::RuleNoLimit));
        // The text behind the caption stays a number, because the rule is parsed from it.
        EXPECT_EQ(LiveRules().controls[total]->SelectedText(), "9999");
    }
    EXPECT_EQ(LiveRules().zbTotalAmount, 9999);
    EXPECT_EQ(caption(zbStartTimeDD), "5");
}

TEST_F(RulesTest, OptionThatIsNoNumberGivesTheFallback) {
    ExpectError("Can't parse the string to int");
    // Starts from 1, so that the fallback of 300 can be told from a value left untouched.
    Rules rules{.time = 1};
    ChangeRule(rules, timeDD, {.index = 0, .text = "soon"});
    EXPECT_EQ(rules.time, 300);
}

TEST_F(RulesTest, HardEvacuationEscalatesOnAWinningStreak) {
    Host({.mode = Preset::Evacuation, .difficulty = 2});
    // A copy and not a reference, since the edited rules change in the loop and are compared with
    // these.
    const Rules first = LiveRules().edited;
    std::vector<int> levels;
    for (int round = 0; round < 9; ++round) {
        EndWave(WaveManager::kVictory);
        // Comes between the end of the wave and the reset, so that the next round takes the harder
        // rules over.
        LiveRules().ExtraDifficulty();
        StartNextWave();
        levels.push_back(Waves().wavesVictory);
        // Health rises from the third victory on and the amount per wave from the fourth.
        EXPECT_EQ(LiveRules().edited.zbHp[3] > first.zbHp[3], round >= 2) << round;
        EXPECT_EQ(LiveRules().edited.zbAmountPerWave > first.zbAmountPerWave, round >= 3) << round;
    }
    // Each victory adds 2 up to a ceiling of 15, so 14 is followed by 15 and not 16.
    EXPECT_THAT(levels, ElementsAre(2, 4, 6, 8, 10, 12, 14, 15, 15));
    EXPECT_EQ(LiveRules().weaponSpawn, first.weaponSpawn * 3 / 2);
}

}  // namespace

/*
 * Takes the counters of a round through ranking and experience to the score board and the save
 * file. The first two tests call plain functions with extreme numbers, while the others host a
 * match and read the labels of the board that the wave manager holds. Where saved experience is
 * compared, the store is saved first, so that the file exists and gives the starting amount.
 */
#include "director/count_down.h"
#include "director/wave_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "match/player_data.h"
#include "player/player_test.h"
#include "player/ranking.h"
#include "player/record_board.h"

namespace {

constexpr int kHuge = std::numeric_limits<int>::max();

TEST(Ranking, ScoresAddUpAndEqualsKeepTheirOrder) {
    // First and Second both come to 13, so their order shows that ties keep the order of the
    // input. The damage of 3e38 lies far beyond int and must be bounded before it is converted.
    std::vector<PlayerStats> players{
        {.name = "First", .kill = 13},
        {.name = "Second",
         .kill = 3,
         .assist = 99,
         .damage = 1500,
         .stun = 4,
         .headShot = 5,
         .specialZombie = 1,
         .heal = 2},
        {.name = "Veteran", .kill = 1, .killStack = 20},
        {.name = "Cheat", .kill = kHuge, .damage = 3e38f, .heal = kHuge, .killStack = kHuge}};
    std::vector<std::pair<std::string, int>> ranked;
    for (const PlayerStats& stats : RankPlayers(players)) ranked.emplace_back(stats.name, stats.moneyStack);
    EXPECT_EQ(ranked, (decltype(ranked){{"Cheat", kHuge}, {"Veteran", 21}, {"First", 13}, {"Second", 13}}));
    // RankPlayers writes the scores into the vector it is given but leaves its order alone. For
    // Veteran, money is this round's 1, and moneyStack adds the 20 of killStack to make 21.
    EXPECT_EQ(players[2].money, 1);
}

TEST(Ranking, ExperienceFollowsDifficultyAndResultWithinItsBounds) {
    // The first two results fit a quarter more per step of difficulty, halved on a loss: 300 * 1.5
    // / 2 = 225 and 300 * 1.25 = 375. With -50 at difficulty -9 both factors would be negative and
    // their product positive, so bounding the product alone would not give 0.
    const struct {
        int score, difficulty;
        bool won;
        int expected;
    } cases[] = {{300, 2, false, 225}, {300, 1, true, 375},    {1800, 2, true, 2000},      {-50, 0, true, 0},
                 {-50, -9, true, 0},   {100, -kHuge, true, 0}, {kHuge, kHuge, false, 2000}};
    for (const auto& each : cases) EXPECT_EQ(ExperienceFor(each.score, each.difficulty, each.won), each.expected);
}

class ScoreBoard : public HostedMatch {
protected:
    static RecordBoard& Board() { return *WaveManager::waveManagerScript->recordBoard; }

    /// All that the save file holds, with its levels counted back into experience.
    static int SavedExperience() {
        const PlayerData saved = PlayerData::Decode(Files::Read(Files::InDataFolder("UserData.dat")).value()).value();
        int experience = saved.playerExpRandomD + saved.playerExpCorrectD;
        // Level n costs 200 * n + 200, so three levels count as 200 + 400 + 600 = 1200. Levels and
        // experience are each stored in two parts, of which the sum counts.
        for (int level = 0; level < saved.playerLevelRamdomD + saved.playerLevelCorrectD; ++level)
            experience += level * 200 + 200;
        return experience;
    }
};

TEST_F(ScoreBoard, ItMarksTheBestAndFramesTheOwnRowAndAwardsOneLessThanTheMostItShows) {
    Host({.difficulty = 2, .quiet = true});
    GiveHostSoldier();
    Store().Save();
    const int before = SavedExperience();
    Match().playerStatsArray = {{.networkID = 999, .name = "Medic", .heal = 7},
                                {.networkID = OwnHub().NetId(), .name = "Me", .kill = 1800, .isAlive = true}};
    CountDown::totalTime = 599;
    Board().result = true;
    Board().CauculateAndShowRecord();

    const auto rows = Board().playerElementContent->GetAllInChildren<PlayerElementUI>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->playerName->text, "Me");
    // Medic has no assists, so its 7 heals are what make its playerAssist label the best of that
    // column.
    EXPECT_TRUE(rows[0]->playerKill->bold && !rows[0]->playerAssist->bold && rows[1]->playerAssist->bold);
    EXPECT_EQ(rows[1]->playerName->color, Board().deadColor);
    EXPECT_EQ(rows[0]->Object().Get<Picture>()->borderColor, Board().highlightColor);
    EXPECT_EQ(rows[1]->Object().Get<Picture>()->borderColor, kClear);
    EXPECT_EQ(Board().detailT->text, "Isolated - Survival - Hard 1");
    EXPECT_EQ(Board().timeT->text, "Time: 09:59");
    EXPECT_EQ(Board().expT->text, "EXP: 2000");
    // At the upper bound the label says 2000 while the file gains 1999. Below it the two agree, as
    // the check-point round further down expects.
    EXPECT_EQ(SavedExperience(), before + 1999);

    StepFrame();
    Tap(Input::BoundKey("Score"));
    EXPECT_EQ(Store().cursorMenus, 0) << "a result that comes up during a wave can be closed";
}

TEST_F(ScoreBoard, SaysWhichSideWonAndToARisenZombieThatItEndedAsOne) {
    Host({.mode = Rules::Preset::Infection, .clients = 1, .quiet = true});
    Join(0);
    GiveSoldier(0).Damaged(10'000);
    ASSERT_TRUE(AdvanceUntil([&] { return Client(0).Run([] { return PlayerControl::zombieControlled; }); }, 20s));
    Advance(1s);
    WaveManager::SendWaveComplete(WaveManager::kVictory);
    ASSERT_TRUE(AdvanceUntil([&] { return Client(0).Run([] { return Board().recordBoard->ActiveSelf(); }); }, 7s));

    const auto shown = [] { return Board().resultT->text + " / " + Board().winnerT->text; };
    // The same lambda gives each side its own board, so the addition must appear for the client
    // and be absent on the host.
    EXPECT_EQ(Client(0).Run(shown),
              fmt::format("{} / {} {}", TextOf(Line::Victory), TextOf(Line::HumansWin), TextOf(Line::EndedAsZombie)));
    EXPECT_EQ(shown(), fmt::format("{} / {}", TextOf(Line::Victory), TextOf(Line::HumansWin)));
}

TEST_F(ScoreBoard, APlayerWhoseZombieFellAndWhoPlayedOnAsASoldierEndedTheRoundAsASoldier) {
    Host({.mode = Rules::Preset::Infection, .quiet = true});
    GiveHostSoldier().Damaged(10'000);
    ASSERT_TRUE(AdvanceUntil([] { return PlayerControl::zombieControlled; }, 20s));
    Advance(1s);
    Match().zombiePool.at(0)->RemoveUnit();
    // Control of the zombie has to end before a soldier is given, because the board goes by what
    // the player is when the round ends.
    ASSERT_TRUE(AdvanceUntil([] { return !PlayerControl::zombieControlled; }, 2s));
    GiveHostSoldier();
    WaveManager::SendWaveComplete(WaveManager::kVictory);
    ASSERT_TRUE(AdvanceUntil([] { return Board().recordBoard->ActiveSelf(); }, 7s));
    EXPECT_EQ(Board().winnerT->text, TextOf(Line::HumansWin));
}

TEST_F(ScoreBoard, AScriptedPlayerWinsCheckPointEarnsExperienceAndStartsTheNextRound) {
    Host({.mode = Rules::Preset::CheckPoint});
    Store().Save();
    const int before = SavedExperience();
    ScriptedPlayer::Start();
    ASSERT_TRUE(AdvanceUntil([] { return Board().recordBoard->ActiveSelf(); }, 900s));
    EXPECT_TRUE(Board().result);
    EXPECT_GT(Match().playerStatsArray.at(0).kill, 0);
    EXPECT_GT(SavedExperience(), before);
    EXPECT_EQ(Board().expT->text, fmt::format("EXP: {}", SavedExperience() - before));

    ASSERT_TRUE(AdvanceUntil([] { return Board().buttons->ActiveSelf(); }, 6s));
    Press("RecordBoard/Panel/Footer/Buttons/Restart");
    EXPECT_TRUE(AdvanceUntil(
        [] { return PlayerControl::soldierControlled && WaveManager::waveManagerScript->waveStarted; }, 60s));
    EXPECT_FALSE(Board().recordBoard->ActiveSelf());
}

}  // namespace

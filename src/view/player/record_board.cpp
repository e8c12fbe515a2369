/*
 * Fills the score board and turns the own score into experience. Two ways lead to
 * RefreshRecordBoard, which ranks the players, fills the rows and works out `exp`: the end of a
 * round, which then pays `exp` into the profile, and the button during a wave, which only shows
 * the board. Events of WaveManager drive the first way, and `waveDecided` has to come before
 * `recordDue`, since both the headline and the experience read `result`.
 */
#include "player/record_board.h"

#include "combat/object_pool.h"
#include "director/count_down.h"
#include "director/wave_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/ads/in_game_ads.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "frontend/name_lines.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "player/control/player_control.h"
#include "player/menu_panel.h"
#include "player/ranking.h"

namespace {

constexpr Seconds kButtonDelay = 5s;
constexpr int kLargestAward = 1999;
/// Far more than a match holds. A host could send any number of records.
constexpr std::size_t kMostRows = 64;
constexpr double kEqualWithin = 0.001;

// A column adds the round's counter to that of the earlier rounds: 7 kills now and 12 before give
// 19. The first is made a double before the sum, so large numbers cannot overflow an int.
template <auto Round, auto Earlier>
double Total(const PlayerStats& stats) {
    return static_cast<double>(stats.*Round) + stats.*Earlier;
}

// The score reads `moneyStack` alone, as RankPlayers has already put the score of the match there.
// The name has no function, and FillRows skips it for that.
constexpr ScoreColumn kColumns[] = {
    {Line::Name, &PlayerElementUI::playerName},
    {Line::Score, &PlayerElementUI::playerScore, [](const PlayerStats& stats) -> double { return stats.moneyStack; }},
    {Line::Kills, &PlayerElementUI::playerKill, Total<&PlayerStats::kill, &PlayerStats::killStack>},
    {Line::Heals, &PlayerElementUI::playerAssist, Total<&PlayerStats::heal, &PlayerStats::healStack>},
    {Line::Damage, &PlayerElementUI::playerDamage, Total<&PlayerStats::damage, &PlayerStats::damageStack>},
    {Line::StunColumn, &PlayerElementUI::playerStun, Total<&PlayerStats::stun, &PlayerStats::stunStack>},
    {Line::Headshots, &PlayerElementUI::playerHeadshot, Total<&PlayerStats::headShot, &PlayerStats::headShotStack>},
    {Line::Specials, &PlayerElementUI::playerSpecialZ,
     Total<&PlayerStats::specialZombie, &PlayerStats::specialZombieStack>},
};

bool WaveRuns() { return WaveManager::waveManagerScript && WaveManager::waveManagerScript->waveStarted; }

}  // namespace

std::span<const ScoreColumn> ScoreColumns() { return kColumns; }

// Between waves the board holds the only way on, so it stays.
void RecordBoard::OnFrame() {
    closeButton->SetActive(WaveRuns());
    // A zombie that is gone by the end of the round still counts, unless a soldier followed it.
    if (PlayerControl::soldierControlled)
        zombieRound = -1;
    else if (PlayerControl::zombieControlled && WaveRuns())
        zombieRound = WaveManager::waveManagerScript->wavesCurrent;
}

// OnFrame stores the round's number while the wave runs, so the suffix needs `wavesCurrent` to be
// unchanged when the result is shown: a zombie lost in round 4 counts as long as it still reads 4.
std::string RecordBoard::Winner() const {
    std::string winner = TextOf(result ? Line::HumansWin : Line::ZombiesWin);
    if (PlayerControl::zombieControlled || zombieRound == WaveManager::waveManagerScript->wavesCurrent)
        winner += " " + TextOf(Line::EndedAsZombie);
    return winner;
}

void RecordBoard::CauculateAndShowRecord() {
    RefreshRecordBoard();
    resultT->text = TextOf(result ? Line::Victory : Line::Defeat);
    winnerT->text = Winner();
    winnerT->Object().SetActive(true);
    EnableRecordBoard();
    // A delay left from an earlier result would show the buttons too early for this one.
    Stop<&RecordBoard::ShowButtonsLater>();
    Run<&RecordBoard::ShowButtonsLater>();

    DataBase& store = *DataBase::dataBaseScript;
    if (store.gameServer) return;
    // Taking `exp` out leaves 0 behind, so what was paid does not stay in the field. The cap lies
    // one below the most that ExperienceFor gives: 2000 is paid as 1999.
    store.AddPlayerExp(std::min(std::exchange(exp, 0), kLargestAward));
    store.Save();
}

Routine RecordBoard::ShowButtonsLater() {
    buttons->SetActive(false);
    co_await Wait(kButtonDelay);
    // Read after the wait, so a `gameOverMsg` that the hub gets within the five seconds still
    // takes the place of the buttons.
    const auto& hub = NetworkPlayerCtrl::networkCtrl;
    (hub && hub->gameOverMsg ? gameOverMsg : buttons)->SetActive(true);
}

void RecordBoard::RecordBoardButtonClick() {
    if (!WaveRuns()) return;
    if (recordBoard->ActiveSelf()) return DisableRecordBoard();
    // The round is still open, so the experience shown is what the present score would earn with a
    // win. `waveDecided` sets the outcome later.
    result = true;
    RefreshRecordBoard();
    Stop<&RecordBoard::ShowButtonsLater>();
    buttons->SetActive(false);
    resultT->text = TextOf(Line::ScoreBoard);
    winnerT->Object().SetActive(false);
    EnableRecordBoard();
}

void RecordBoard::EnableRecordBoard() {
    ShowMenuPanel(*recordBoard, true);
    if (inGameAds) inGameAds->TurnOffAdsMenu();
}

void RecordBoard::OnWake() {
    WaveManager::waveStarting.Add(*this, &RecordBoard::DisableRecordBoard);
    WaveManager::waveDecided.Add(*this, [this](bool won) { result = won; });
    WaveManager::recordDue.Add(*this, &RecordBoard::CauculateAndShowRecord);
}

void RecordBoard::DisableRecordBoard() { ShowMenuPanel(*recordBoard, false); }

void RecordBoard::RefreshRecordBoard() {
    const std::vector<PlayerStats> ranked = RankPlayers(DataTemp::dataTemp->playerStatsArray);
    // `ranked` keeps all the players, so the best values and the own experience also take in those
    // beyond the last row.
    MatchRows(std::min(ranked.size(), kMostRows));
    FillRows(ranked);
    ShowDetail();
    for (const PlayerStats& stats : ranked) {
        if (!NetworkPlayerCtrl::IsOwnId(stats.networkID)) continue;
        WorkOutExp(stats.money);
        Log::Info("Own score this round: {}, kills: {}", stats.money, stats.kill);
    }
}

// Leaves exactly `count` rows, which lets FillRows use a row's index in `ranked`. An equal count
// keeps the rows; another hides them all and takes a full set from the pool, each put last so that
// the board has the list's order.
void RecordBoard::MatchRows(std::size_t count) {
    if (count == playerElementList.size()) return;
    for (const auto& row : std::exchange(playerElementList, {})) row->Object().SetActive(false);
    while (playerElementList.size() < count) {
        const Ref<SceneObject> row = ObjectPool::Named("PlayerElementUI")->GetObject();
        row->SetParent(playerElementContent, SceneObject::Keep::LocalPlace);
        row->SetSiblingIndex(playerElementContent->ChildCount());
        row->SetActive(true);
        playerElementList.push_back(row->Get<PlayerElementUI>());
    }
}

void RecordBoard::FillRows(const std::vector<PlayerStats>& ranked) {
    const auto& hub = NetworkPlayerCtrl::networkCtrl;
    for (std::size_t i = 0; i < playerElementList.size(); ++i) {
        const PlayerStats& stats = ranked[i];
        Label& name = *playerElementList[i]->playerName;
        name.text = stats.name;
        name.bold = hub && stats.networkID == hub->mvpID;
        // The first match wins: a dead hero gets the dead colour, but stays bold if the hub's
        // `mvpID` is his.
        name.color = !stats.isAlive ? deadColor : stats.isHero ? heroColor : name.bold ? highlightColor : normalColor;
        // Players on one network often keep the same name: the own row is framed.
        if (const auto frame = playerElementList[i]->Object().Get<Picture>())
            frame->borderColor = NetworkPlayerCtrl::IsOwnId(stats.networkID) ? highlightColor : kClear;
    }
    for (const ScoreColumn& column : kColumns) {
        if (!column.value) continue;
        // Starting from 0, a negative value is never marked as best, while a column of zeros marks
        // every row.
        double best = 0;
        for (const PlayerStats& stats : ranked) best = std::max(best, column.value(stats));
        for (std::size_t i = 0; i < playerElementList.size(); ++i) {
            Label& cell = *((*playerElementList[i]).*column.cell);
            const double value = column.value(ranked[i]);
            // Cut, not rounded: 99.7 shows as 99, where the format alone would give 100.
            cell.text = fmt::format("{:.0f}", std::trunc(value));
            cell.bold = best - value < kEqualWithin;
            cell.color = cell.bold ? highlightColor : normalColor;
        }
    }
}

void RecordBoard::ShowDetail() {
    const DataBase& store = *DataBase::dataBaseScript;
    detailT->text = fmt::format(
        "{} - {} - {} {}", NameOf(kMapLines, mapIndex, "Isolation"),
        store.allowChangeRules ? TextOf(Line::ModeSandbox) : NameOf(kModeLines, store.gameMode, "CheckPoint"),
        NameOf(kDifficultyLines, store.gameDifficulty, "Easy"), WaveManager::waveManagerScript->wavesVictory);
    const int seconds = std::max(CountDown::totalTime, 0);
    // 125 seconds give 02:05, and 6000 give 100:00, as the width is only a minimum.
    timeT->text = fmt::format("Time: {:02}:{:02}", seconds / 60, seconds % 60);
}

void RecordBoard::WorkOutExp(int money) {
    const DataBase& store = *DataBase::dataBaseScript;
    exp = store.allowChangeRules ? 0 : ExperienceFor(money, store.gameDifficulty, result);
    expT->text = fmt::format("EXP: {}", exp);
}

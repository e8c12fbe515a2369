/*
 * Runs the cycle of rounds on every peer: a wave starts, ends with a result, and after a pause the
 * host prepares the next. `waveStarted` pairs `WaveStart` with `WaveComplete`, so a repeated call
 * of either does nothing. The views are reached through events, and the delayed steps through
 * timers. Win bookkeeping spans two rounds, since a victory raises the level when the next wave
 * starts.
 */
#include "director/wave_manager.h"

#include <limits>

#include "director/checkpoint/check_point_manager.h"
#include "director/count_down.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/rules/difficulty.h"
#include "director/rules/rules_menu.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/farewell.h"
#include "match/hub/network_player_ctrl.h"

namespace {

constexpr auto kLoadoutDelay = 5s;
constexpr auto kPositionRequestDelay = 0.5s;
constexpr auto kScoreBoardDelay = 5s;
constexpr auto kExtraWeightDelay = 5s;
constexpr auto kOnlineBreak = 20s;
constexpr auto kRulesResetBreak = 5s;
constexpr auto kResetCoolDown = 3s;
constexpr int kHighestEvacuationLevel = 15;
/// A game server quits after so many; Evacuation and Infection have the longer matches.
constexpr int kRoundsOnline = 5, kRoundsOfLongMatch = 10;

Rules::Preset Mode() { return static_cast<Rules::Preset>(DataBase::dataBaseScript->gameMode); }

/// On a client the counts come from the host, and may be anything.
void CountUp(int& count) {
    // Stops at the largest int, because signed overflow is undefined.
    if (count < std::numeric_limits<int>::max()) ++count;
}

}  // namespace

void WaveManager::OnWake() { waveManagerScript = this; }

void WaveManager::SendWaveComplete(int result) {
    if (const auto hub = NetworkPlayerCtrl::networkCtrl) hub->ToAll<&NetworkPlayerCtrl::RpcSyncWaveCompleteUI>(result);
}

void WaveManager::SendRecordBoardInfo() const {
    const DataBase& store = *DataBase::dataBaseScript;
    NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcSyncRecordBoardInfo>(
        store.allowChangeRules, store.gameMode, store.gameDifficulty, store.gameMap, wavesVictory);
}

void WaveManager::WaveStart(int wave) {
    if (waveStarted) return;
    CountUp(wavesCurrent);
    waveStarted = true;
    // The exchange clears the mark, so one victory raises the level at one start.
    if (std::exchange(isVictoryLastWave, false)) RaiseVictoryLevel();

    DataBase::dataBaseScript->grenadeTemp = 1;
    waveStarting.Raise();

    Cancel<&WaveManager::TurnOnWeaponAllocateMenu>();
    bool loadoutOpen = false;
    // Listeners answer through the reference. With the menu open no new timer is set, and the one
    // from an earlier wave has been cancelled above.
    loadoutOpenAsked.Raise(loadoutOpen);
    if (!loadoutOpen) After<&WaveManager::TurnOnWeaponAllocateMenu>(kLoadoutDelay);
    // A host that restarts at once must not have the last round's board open over the new one.
    Cancel<&WaveManager::ShowRecordBoard>();
    if (wave != 0) waveStartBanner.Raise(wave);
}

void WaveManager::RaiseVictoryLevel() {
    CountUp(wavesVictory);
    if (!net::IsServer() || Mode() != Rules::Preset::Evacuation ||
        DataBase::dataBaseScript->gameDifficulty != kHardestDifficulty)
        return;
    // On the hardest Evacuation a streak adds a second level: 5 becomes 6 above and 7 here. From
    // 14 the count reaches 16, so no message is sent and the cap below brings it back to 15.
    if (IsWinStreak() && ++wavesVictory <= kHighestEvacuationLevel) {
        NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcServerSyncConsoleMessage>("Server: Difficulty +2.",
                                                                                               kYellow);
    }
    wavesVictory = std::min(wavesVictory, kHighestEvacuationLevel);
}

void WaveManager::TurnOnWeaponAllocateMenu() {
    const bool hero = NetworkPlayerCtrl::networkCtrl && NetworkPlayerCtrl::networkCtrl->isHero;
    // Widened before the multiplication, as `wavesCurrent` may be near the int limit. Round 3 with
    // a growth of 2 gives 7.
    loadoutDue.Raise(std::int64_t{wavesCurrent} * RulesMenu::singleton->weightGrow + 1, hero);
    if (hero) heroLoadoutDue.Raise();
    After<&WaveManager::GetSoldierPositionDelay>(kPositionRequestDelay);
}

void WaveManager::GetSoldierPositionDelay() {
    if (const auto hub = NetworkPlayerCtrl::networkCtrl)
        hub->ToHost<&NetworkPlayerCtrl::CmdGetSoldierPosition>(hub->NetId());
}

void WaveManager::WaveComplete(int value) {
    if (!std::exchange(waveStarted, false)) return;
    CountDown::time = RulesMenu::singleton->time;
    waveCompleteBanner.Raise(value);

    if (net::IsServer()) {
        if (DataTemp::dataTemp->freezing) freezeEnds.Raise();
        CheckPointManager::singleton->DestroyAllCheckPoints();
        EvacuationManager::singleton->DestroyAllGates();
        // The level sent is the one this wave was played at, since a victory raises it at the next
        // `WaveStart`.
        SendRecordBoardInfo();
    }

    // A rules reset, or a value that is no known result, brings no board and no extra weight; the
    // host moves on after 5 s.
    if (value != kVictory && value != kDefeat) {
        if (!net::IsServer()) return;
        winStreak = 0;
        After<&WaveManager::ResetRound>(kRulesResetBreak);
        return;
    }

    const bool won = value == kVictory;
    waveDecided.Raise(won);
    // `IsWinStreak` holds from the second win in a row.
    winStreak = won ? winStreak + 1 : 0;
    if (won) {
        isVictoryLastWave = true;
        ExtraWeight();
    }
    After<&WaveManager::ShowRecordBoard>(kScoreBoardDelay);
    // A game server starts the next round by itself, 15 s after the board is shown. Elsewhere
    // `ResetRound` has to be called from outside this class.
    if (!DataBase::dataBaseScript->gameServer) return;
    After<&WaveManager::ResetRound>(kOnlineBreak);
    // This announces the end; the match is closed by `ResetRound` when the break is over.
    if (IsLastOnlineRound()) NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcServerSendGameOverMsg>();
}

bool WaveManager::IsLastOnlineRound() const {
    const bool longMatch = Mode() == Rules::Preset::Evacuation || Mode() == Rules::Preset::Infection;
    // `wavesCurrent` already includes the round being played, so the fifth round of a short match
    // is its last.
    return wavesCurrent >= (longMatch ? kRoundsOfLongMatch : kRoundsOnline);
}

void WaveManager::ShowRecordBoard() { recordDue.Raise(); }

void WaveManager::ExtraWeight() {
    if (net::IsServer()) {
        // The host credits those alive at the end of the wave. Five seconds later `AddExtraWeight`
        // looks at `playerStatsArray` on each peer and raises the event for its own living
        // soldier.
        for (PlayerStats& stats : DataTemp::dataTemp->playerStats) stats.extraWeight += stats.isAlive ? 1 : 0;
    }
    After<&WaveManager::AddExtraWeight>(kExtraWeightDelay);
}

void WaveManager::AddExtraWeight() {
    for (const PlayerStats& stats : DataTemp::dataTemp->playerStatsArray) {
        if (stats.isAlive && NetworkPlayerCtrl::IsOwnId(stats.networkID)) extraWeightGained.Raise();
    }
}

void WaveManager::ResetRound() {
    if (resetRoundCD) return;
    if (net::IsServer()) {
        if (DataBase::dataBaseScript->gameServer) {
            // Returns before the rules are applied and the statistics reset, so no further round
            // is prepared.
            if (IsLastOnlineRound()) return CloseMatch(Farewell::LastRound);
            RulesMenu::singleton->ExtraDifficulty();
        }
        RulesMenu::singleton->ApplyRulesData();
        DataTemp::dataTemp->ResetPlayerStats();
    } else {
        restartAwaited.Raise();
    }
    // On a client too, the cooldown holds back repeated requests, here the repeated notice that
    // the host restarts.
    Run<&WaveManager::ResetRoundCD>();
}

Routine WaveManager::ResetRoundCD() {
    resetRoundCD = true;
    co_await Wait(kResetCoolDown);
    resetRoundCD = false;
}

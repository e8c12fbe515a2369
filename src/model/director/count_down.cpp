/*
 * Steps the round clock and the spawn countdowns once a second. `Countdown` runs on every peer and
 * raises `clockTicked`, but only the host lowers `time` and ends the wave when it runs out. The
 * spawn countdowns are read and restarted by the director.
 */
#include "director/count_down.h"

#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "match/data_temp.h"

namespace {

constexpr Seconds kFirstTick = 0.01s, kTick = 1s;
/// What the countdowns stand at until the first round loads them.
constexpr int kBeforeFirstRound = 60;

void StepDown(int& seconds) { seconds = std::max(seconds - 1, 0); }

}  // namespace

void CountDown::OnWake() { singleton = this; }

void CountDown::OnStart() {
    // These are static and outlast the component, so values from an earlier scene have to be
    // replaced.
    time = zbStartTime = zbSpawnTime = kBeforeFirstRound;
    totalTime = 0;
}

void CountDown::Inital(bool isServerMes) {
    isServer = isServerMes;
    Every<&CountDown::Countdown>(kFirstTick, kTick);
    if (!isServer) return;
    Every<&CountDown::ZombieSpawnTime>(kFirstTick, kTick);
    Every<&CountDown::HumanSpawnTime>(kFirstTick, kTick);
}

void CountDown::ResetRound() {
    const Rules& rules = *RulesMenu::singleton;
    time = rules.time;
    totalTime = 0;
    zbStartTime = rules.zbStartTime;
    zbSpawnTime = rules.zbSpawnRate;
    huStartTime = rules.huStartTime;
    huSpawnTime = rules.huSpawnRate;
}

void CountDown::Countdown() {
    const bool running = WaveManager::waveManagerScript->waveStarted;
    if (running) TimeCoundDown();
    const bool limited = running && !DataTemp::MatchHasEnded() && RulesMenu::singleton->timeover != 0;
    clockTicked.Raise(limited);
}

void CountDown::TimeCoundDown() {
    // Stops at the largest int instead of overflowing.
    if (totalTime < std::numeric_limits<int>::max()) ++totalTime;
    time = std::max(time, 0);
    if (!isServer) return;
    const int outcome = RulesMenu::singleton->timeover;
    // Tested before the step, so 0 stands for a full second first: from 2, two ticks lead to 0 and
    // the third ends the wave. With any other outcome the wave goes on at 0.
    if (time == 0 && (outcome == WaveManager::kVictory || outcome == WaveManager::kDefeat)) {
        WaveManager::SendWaveComplete(outcome);
    }
    StepDown(time);
}

void CountDown::ZombieSpawnTime() {
    // Both run at the same time, and also between waves. With a start of 10 and a spawn time of
    // 30, the first burst may begin after 10 s and the next be loaded 20 s later.
    StepDown(zbStartTime);
    StepDown(zbSpawnTime);
}

void CountDown::HumanSpawnTime() {
    StepDown(huStartTime);
    StepDown(huSpawnTime);
}

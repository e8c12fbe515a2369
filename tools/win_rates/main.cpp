// Has a scripted player play first rounds of every mode at every difficulty, and prints how many it wins.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "content/maps/map_plan.h"
#include "director/count_down.h"
#include "director/wave_manager.h"
#include "engine/math/random.h"
#include "player/control/player_control.h"
#include "support/hosted_match.h"
#include "support/scripted_player.h"
#include "units/player_state.h"

namespace {

constexpr std::string_view kModes[] = {"CheckPoint", "Survival", "Evacuation", "Infection"};
constexpr int kDifficulties = 3;
constexpr auto kLongestRound = 1000s;

/// A round's process exits with one of these.
enum Outcome { kWon = 10, kLost };

struct Round {
    int mode;
    bool solo;
    int difficulty;
    int number;
};

class Bout : public HostedMatch {
public:
    Outcome Play(const Round& round) {
        // A stride that is no divisor of the list's length spreads a few rounds over all kinds of map.
        const std::string_view map = content::kMapNames[round.number * 5 % content::kMapNames.size()];
        Random::Seed(round.number + 1);
        Host({.map = std::string(map),
              .mode = static_cast<Rules::Preset>(round.mode),
              .difficulty = round.difficulty,
              .solo = round.solo});
        ScriptedPlayer::Start().hunts = round.solo;
        const WaveManager& waves = *WaveManager::waveManagerScript;
        const bool won = AdvanceUntil([&] { return !waves.waveStarted; }, kLongestRound) && waves.IsVictoryLastWave();
        const PlayerStats& p = Match().playerStats.at(0);
        const Ref<PlayerState> soldier = PlayerControl::player ? PlayerControl::player->Get<PlayerState>() : nullptr;
        // The score's columns in points, as the score board adds them up.
        fmt::print(stderr,
                   "{}{} {} on {}: {} after {} s with {} kills and {} soldiers left; {}; score {} = damage {:.1f} + "
                   "kills {} + heals {} + stun {:.1f} + head shots {:.1f} + specials {}\n",
                   kModes[round.mode], round.solo ? " solo" : "", round.difficulty, map, won ? "won" : "lost",
                   CountDown::totalTime, p.kill, Match().soldierPool.size(),
                   soldier ? fmt::format("{} and {} in hand", soldier->selectGunTemp, soldier->secondaryTemp)
                           : "no soldier in hand",
                   p.RoundScore(), p.damage * 0.001f, p.kill, p.heal, p.stun * 0.25f, p.headShot * 0.1f,
                   p.specialZombie * 5);
        return won ? kWon : kLost;
    }

private:
    void TestBody() override {}
};

/// As many rounds at once as JOBS says, or as there are cores.
int Jobs() {
    const char* jobs = std::getenv("JOBS");
    return std::max(1, jobs ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency()));
}

/// Plays the rounds in processes of their own and counts those won.
int Wins(Round round, int rounds) {
    int wins = 0, running = 0;
    const int jobs = Jobs();
    const auto awaitOne = [&] {
        int status = 0;
        wait(&status);
        --running;
        wins += WIFEXITED(status) && WEXITSTATUS(status) == kWon ? 1 : 0;
    };
    for (round.number = 0; round.number < rounds; ++round.number) {
        if (running == jobs) awaitOne();
        ++running;
        if (fork() != 0) continue;
        dup2(STDERR_FILENO, STDOUT_FILENO);
        const Outcome outcome = Bout().Play(round);
        _exit(outcome);
    }
    while (running > 0) awaitOne();
    return wins;
}

}  // namespace

int main(int count, char** arguments) {
    const int rounds = count > 1 ? std::max(1, std::atoi(arguments[1])) : static_cast<int>(content::kMapNames.size());
    const std::string_view filter = count > 2 ? arguments[2] : "";
    fmt::print("Rounds won of {:<8} easy normal   hard\n", rounds);
    for (int mode = 0; mode < std::ssize(kModes); ++mode) {
        for (const bool solo : {false, true}) {
            std::string row = fmt::format("{:<20}", fmt::format("{} {}", kModes[mode], solo ? "solo" : "squad"));
            if (row.find(filter) == row.npos) continue;
            std::fflush(stdout);
            for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
                row += fmt::format("{:7}", Wins({.mode = mode, .solo = solo, .difficulty = difficulty}, rounds));
            }
            fmt::print("{}\n", row);
        }
    }
}

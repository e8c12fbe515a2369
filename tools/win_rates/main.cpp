// Has a scripted player play first rounds of every mode at every difficulty, and prints how many it wins and how its
// score is made up.

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <thread>

#include "content/maps/map_plan.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/count_down.h"
#include "director/rules/rules_menu.h"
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

/// A round's score in points, column by column, as the score board adds them up.
constexpr std::array<std::string_view, 6> kColumns = {"damage", "kills", "heals", "stun", "head shots", "specials"};
using Columns = std::array<float, kColumns.size()>;

/// Who plays beside the AI: a player who goes for the objective and fights, or one who takes over a soldier and then
/// neither moves nor fires, which shows how much the squad wins without a player.
enum class Player { kPlays, kIdle };

struct Round {
    int mode;
    bool solo;
    Player player;
    int difficulty;
    int number;
};

class Bout : public HostedMatch {
public:
    Outcome Play(const Round& round, Columns& points) {
        // A stride that is no divisor of the list's length spreads a few rounds over all kinds of map.
        const std::string_view map = content::kMapNames[round.number * 5 % content::kMapNames.size()];
        Random::Seed(round.number + 1);
        Host({.map = std::string(map),
              .mode = static_cast<Rules::Preset>(round.mode),
              .difficulty = round.difficulty,
              .solo = round.solo});
        ScriptedPlayer& player = ScriptedPlayer::Start();
        player.hunts = round.solo;
        player.walks = player.fights = round.player == Player::kPlays;
        const WaveManager& waves = *WaveManager::waveManagerScript;
        const bool won = AdvanceUntil([&] { return !waves.waveStarted; }, kLongestRound) && waves.IsVictoryLastWave();
        const PlayerStats& p = Match().playerStats.at(0);
        // Every zombie that came lowered the director's total, and those still standing are not killed.
        const int killed = RulesMenu::singleton->zbTotalAmount - AISystem::Director().zbTotalAmount -
                           static_cast<int>(Match().zombiePool.size());
        const Ref<PlayerState> soldier = PlayerControl::player ? PlayerControl::player->Get<PlayerState>() : nullptr;
        points = {p.damage * 0.001f,
                  static_cast<float>(p.kill),
                  static_cast<float>(p.heal),
                  p.stun * 0.25f,
                  static_cast<float>(p.headShot) * 0.1f,
                  static_cast<float>(p.specialZombie) * 5};
        fmt::print(
            stderr,
            "{}{}{} {} on {}: {} after {} s with {} kills of {} and {} soldiers left; {}; score {} = damage {:.1f} + "
            "kills {} + heals {} + stun {:.1f} + head shots {:.1f} + specials {}\n",
            kModes[round.mode], round.solo ? " solo" : "", round.player == Player::kIdle ? " idle" : "",
            round.difficulty, map, won ? "won" : "lost", CountDown::totalTime, p.kill, killed,
            Match().soldierPool.size(),
            soldier ? fmt::format("{} and {} in hand", soldier->selectGunTemp, soldier->secondaryTemp)
                    : "no soldier in hand",
            p.RoundScore(), points[0], p.kill, p.heal, points[3], points[4], p.specialZombie * 5);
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

struct Results {
    int wins = 0;
    /// Of the rounds that reported.
    std::vector<Columns> scores;
};

/// Plays the rounds in processes of their own, counts those won and gathers their scores.
Results Play(Round round, int rounds) {
    Results results;
    int& wins = results.wins;
    int running = 0;
    const int jobs = Jobs();
    // Each round writes its columns in one piece, well below what a pipe keeps whole, and the pipe is drained after
    // every round, so that it never fills.
    int scores[2];
    if (pipe2(scores, O_NONBLOCK) != 0) std::abort();
    const auto awaitOne = [&] {
        int status = 0;
        wait(&status);
        --running;
        wins += WIFEXITED(status) && WEXITSTATUS(status) == kWon ? 1 : 0;
        for (Columns points; read(scores[0], points.data(), sizeof points) == sizeof points;)
            results.scores.push_back(points);
    };
    for (round.number = 0; round.number < rounds; ++round.number) {
        if (running == jobs) awaitOne();
        ++running;
        if (fork() != 0) continue;
        close(scores[0]);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Columns points{};
        const Outcome outcome = Bout().Play(round, points);
        // A round whose score goes missing is still counted, and the row's shares are of the rounds that reported.
        [[maybe_unused]] const auto reported = write(scores[1], points.data(), sizeof points);
        _exit(outcome);
    }
    close(scores[1]);
    while (running > 0) awaitOne();
    close(scores[0]);
    return results;
}

/// How often one column makes more than half of a round's score, which columns those are, and the median share
/// of a round's biggest column.
std::string Shares(const std::vector<Columns>& scores) {
    std::vector<float> biggest;
    std::map<std::string_view, int> overHalf;
    for (const Columns& points : scores) {
        float total = 0;
        for (const float column : points) total += column;
        if (total <= 0) continue;
        const auto top = std::ranges::max_element(points);
        biggest.push_back(*top / total);
        if (*top > total / 2) ++overHalf[kColumns[top - points.begin()]];
    }
    if (biggest.empty()) return "";
    std::ranges::nth_element(biggest, biggest.begin() + std::ssize(biggest) / 2);
    int over = 0;
    std::string which;
    for (const auto& [column, count] : overHalf) {
        over += count;
        which += fmt::format("{}{} {}", which.empty() ? " (" : ", ", column, count);
    }
    if (!which.empty()) which += ")";
    return fmt::format("{:14.0f}%{:7.0f}%{}", 100.f * over / std::ssize(biggest), 100 * biggest[biggest.size() / 2],
                       which);
}

}  // namespace

int main(int count, char** arguments) {
    const int rounds = count > 1 ? std::max(1, std::atoi(arguments[1])) : static_cast<int>(content::kMapNames.size());
    const std::string_view filter = count > 2 ? arguments[2] : "";
    // Then, over a row's rounds that scored: in how many one column is more than half of the score, and the median
    // share of the biggest column.
    fmt::print("Rounds won of {:<8} easy normal   hard  one over half  median\n", rounds);
    for (int mode = 0; mode < std::ssize(kModes); ++mode) {
        for (const auto& [solo, player] :
             {std::pair(false, Player::kPlays), std::pair(false, Player::kIdle), std::pair(true, Player::kPlays)}) {
            std::string row = fmt::format("{:<20}", fmt::format("{} {}{}", kModes[mode], solo ? "solo" : "squad",
                                                                player == Player::kIdle ? " idle" : ""));
            if (row.find(filter) == row.npos) continue;
            std::fflush(stdout);
            std::vector<Columns> scores;
            for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
                const Results results =
                    Play({.mode = mode, .solo = solo, .player = player, .difficulty = difficulty}, rounds);
                row += fmt::format("{:7}", results.wins);
                scores.insert(scores.end(), results.scores.begin(), results.scores.end());
            }
            fmt::print("{}{}\n", row, Shares(scores));
        }
    }
}

/*
 * Ranks players by match score and turns a score into experience, from 0 to 2000.
 */
#include "player/ranking.h"

#include "engine/math/scalar.h"

namespace {

constexpr int kMostExperience = 2000;
constexpr float kDifficultyBonus = 0.25f;

}  // namespace

std::vector<PlayerStats> RankPlayers(std::vector<PlayerStats>& players) {
    for (PlayerStats& p : players) {
        p.money = p.RoundScore();
        p.moneyStack = p.MatchScore();
    }
    // Copied once the scores are in, so the caller's list has them too but keeps its order; ties
    // keep theirs.
    std::vector<PlayerStats> ranked = players;
    std::ranges::stable_sort(ranked, std::greater{}, &PlayerStats::moneyStack);
    return ranked;
}

int ExperienceFor(int score, int difficulty, bool won) {
    if (score <= 0) return 0;
    // A score of 1000 at difficulty 2 earns 1000 + 500 = 1500, or 750 for a loss.
    const int earned = SaturatingSum(
        score, TruncateToInt(static_cast<float>(score) * kDifficultyBonus * static_cast<float>(difficulty)));
    return std::clamp(won ? earned : earned / 2, 0, kMostExperience);
}

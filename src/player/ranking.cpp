/*
 * Turns match statistics into money, orders players by their running total, and converts a score
 * into experience. Sums saturate at the limits of int.
 */
#include "player/ranking.h"

#include <limits>

#include "engine/math/scalar.h"

namespace {

constexpr int kMostExperience = 2000;
constexpr float kDifficultyBonus = 0.25f;

// Adds in 64 bits before clamping, because overflow of a signed int is undefined.
int Sum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// Damage 2500, 3 kills, stun 2, 4 head shots and 1 special give 2.5 + 3 + 0.5 + 0.4 + 5 = 11.4, so
// 11.
int Score(float damage, int killsAndHeals, float stun, int headShots, int specials) {
    return TruncateToInt(damage * 0.001f + static_cast<float>(killsAndHeals) + stun * 0.25f +
                         static_cast<float>(headShots) * 0.1f + static_cast<float>(specials) * 5);
}

}  // namespace

std::vector<PlayerStats> RankPlayers(std::vector<PlayerStats>& players) {
    for (PlayerStats& p : players) {
        p.money = Score(p.damage, Sum(p.kill, p.heal), p.stun, p.headShot, p.specialZombie);
        p.moneyStack = Sum(p.money, Score(p.damageStack, Sum(p.killStack, p.healStack), p.stunStack, p.headShotStack,
                                          p.specialZombieStack));
    }
    std::vector<PlayerStats> ranked = players;
    // Stable, so players with equal totals keep their incoming order.
    std::ranges::stable_sort(ranked, std::greater{}, &PlayerStats::moneyStack);
    return ranked;
}

int ExperienceFor(int score, int difficulty, bool won) {
    if (score <= 0) return 0;
    const int earned =
        Sum(score, TruncateToInt(static_cast<float>(score) * kDifficultyBonus * static_cast<float>(difficulty)));
    // Score 100 at difficulty 2 earns 150, or 75 when lost.
    return std::clamp(won ? earned : earned / 2, 0, kMostExperience);
}

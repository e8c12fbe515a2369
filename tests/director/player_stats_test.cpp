/*
 * Checks the round and match scores of PlayerStats against a table of counters.
 */
#include <limits>

#include <gtest/gtest.h>

#include "director/player_stats.h"

namespace {

constexpr int kHuge = std::numeric_limits<int>::max();

// The parts add up before the cut, and the earlier rounds are cut on their own.
TEST(Score, WeighsTheCountersThenCutsEachRoundsSum) {
    // A damage of 600 now and 600 in the stack gives 0 for the match, as each is cut before they
    // are added. The last row expects sums beyond the int range to stop at its maximum.
    const struct {
        PlayerStats stats;
        int round, match;
    } cases[] = {
        {{.money = 900, .kill = 3, .assist = 50, .heal = 2}, 5, 5},
        {{.damage = 1999, .stun = 3.9f}, 2, 2},
        {{.damage = 600, .stun = 2, .headShot = 1}, 1, 1},
        {{.headShot = 9, .specialZombie = 2}, 10, 10},
        {{.damage = 600, .damageStack = 600}, 0, 0},
        {{.kill = 1, .killStack = 4, .stunStack = 4, .specialZombieStack = 1}, 1, 11},
        {{.kill = kHuge, .heal = kHuge, .killStack = kHuge}, kHuge, kHuge},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.stats.RoundScore(), each.round) << each.stats.kill << " " << each.stats.damage;
        EXPECT_EQ(each.stats.MatchScore(), each.match) << each.stats.kill << " " << each.stats.damage;
    }
}

}  // namespace
